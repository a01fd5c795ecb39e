#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/ui/SlotAnimation.h"

namespace hollyfen {

class Label;
class RewardFlight;
class SpinsView;
class VipPointsLine;

/// The energy overlay: presents an amount with a collect button, and credits it itself, one unit for each icon that
/// arrives and then the rest.
class SlotEnergyAnimation : public SlotAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    static constexpr Seconds ClosingPause = 0.5s;

    Task<> Animate(Parameters parameters, Action addRewardCallback) override;
    /// What follows the collect button. When it ends, the overlay closes.
    virtual Task<> FinalAnimation();

    /// The icons' flight and the backdrop's fade.
    Task<> FlyIcons(Action onArrival);
    /// Adds to the wallet, or for a display-only run to the counters.
    void Credit(const BigInteger& amount);
    const BigInteger& TotalReward() const { return _totalReward; }

private:
    Tween Present(const Parameters& parameters);
    Tween HideTexts() const;

    Seconds startDelay = 0.5s;
    Ref<Node> header;
    Ref<Node> energyImage;
    Ref<Label> rewardText;
    std::string rewardTextAlias;
    Ref<Button> collectButton;
    Ref<Node> collectButtonBack;
    OptionalRef<VipPointsLine> vipPoints;
    Ref<RewardFlight> flight;
    Seconds flyDuration = 0.6s;
    Ref<Node> flyTarget;
    /// Pulses at each arrival, up to `goldIconEndScale`.
    Ref<Node> energyTarget;
    float goldIconEndScale = 1.1F;
    OptionalRef<SpinsView> spinsView;
    AudioClip rewardAudio;

    BigInteger _totalReward;
    std::optional<AmountInFlight> _inFlight;
};

}  // namespace hollyfen
