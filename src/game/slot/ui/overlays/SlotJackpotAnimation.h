#pragma once

#include "engine/audio/AudioClip.h"
#include "game/common/ui/SlotAnimation.h"

namespace hollyfen {

class JackpotProgressBar;
class RewardFlight;

/// The gold overlay: icons fly to the jackpot bar by themselves, and each adds one Gold. Other overlays that need no
/// tap borrow its flight.
class SlotJackpotAnimation : public SlotAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    Task<> Animate(Parameters parameters, Action addRewardCallback) override;

    /// Pops the big icon in and flies it and its copies. Gives what is left of the amount after one unit an arrival.
    Task<BigInteger> FlyIcons(BigInteger amount, Action onArrival);
    void LiftProgressBar(bool lifted) const;

    Ref<RewardFlight> flight;

private:
    /// The big icon.
    Ref<Node> goldBar;
    Ref<Node> flyTarget;
    /// Pulses at each arrival, up to `goldIconEndScale`.
    Ref<Node> goldTarget;
    float goldIconEndScale = 1.1F;
    Seconds flyDuration = 0.6s;
    OptionalRef<JackpotProgressBar> progressBar;
    AudioClip rewardAudio;
};

}  // namespace hollyfen
