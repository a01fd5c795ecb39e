#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/skeleton/SkeletonAsset.h"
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

    /// A language's own headline, whose art spells its word for the jackpot.
    struct LanguageHeadline {
        std::string language;
        SkeletonAsset skeleton;

        void Describe(Fields& fields);
    };

    Task<> Animate(Parameters parameters, Action addRewardCallback) override;
    void SetupAnimations();
    Tween Present(const BigInteger& amount);
    Tween Count(const BigInteger& amount);
    Tween Collect(const Action& credit);
    void SetShower(bool on) const;

    Ref<Node> header;
    OptionalRef<SkeletonGraphic> headerAnimation;
    AnimationOptions startAnimation;
    AnimationOptions idleAnimation;
    /// The headline for the languages that do not say "JACKPOT"; the others keep the template's.
    std::vector<LanguageHeadline> headlines;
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
    SkeletonAsset _ownHeadline;
};

}  // namespace hollyfen
