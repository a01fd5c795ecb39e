#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/sound/StopAction.h"

namespace hollyfen {

class Label;
class ParticleSystem;
class RewardFlight;
class SkeletonGraphic;
class WalletViewItem;

/// The jackpot: counts the amount up in a shower of coins, waits for a tap, and has the caller credit it in flight.
class SlotJackpotMoneyAnimation final : public SlotAnimation {
public:
    void Describe(Fields& fields) override;

private:
    struct AnimationOptions {
        std::string name;
        bool loop = false;

        void Describe(Fields& fields);
    };

    Task<> Animate(Parameters parameters, Action addRewardCallback) override;
    void SetupAnimations() const;
    Tween Present(const BigInteger& amount);
    Tween Count(const BigInteger& amount);
    Tween Collect(const Action& credit);
    void SetShower(bool on) const;

    Ref<Node> header;
    OptionalRef<SkeletonGraphic> headerAnimation;
    AnimationOptions startAnimation;
    AnimationOptions idleAnimation;
    /// The light that fills the screen.
    Ref<Node> fader;
    Ref<Node> moneyPack;
    Ref<Node> fxLight;
    Ref<Label> moneyAmount;
    Ref<Image> moneyFader;
    Ref<Node> tapToContinue;
    Ref<ParticleSystem> moneyParticles;
    Ref<ParticleSystem> goldParticles;
    Ref<RewardFlight> flight;
    std::string flyTargetKey;
    Ref<WalletViewItem> walletView;
    Seconds adDelay = 0.5s;
    AudioClip rewardAudio;
    AudioClip countAudio;

    StopAction _stopCountAudio;
};

}  // namespace hollyfen
