#pragma once

#include "engine/audio/AudioClip.h"
#include "game/common/ui/SlotAnimation.h"

namespace hollyfen {

class RewardFlight;

/// An overlay that needs no tap: its big icon pops in, then it and its copies fly to a counter by themselves. The gold,
/// jewelry and slot event overlays each say what an arrival adds.
class IconFlightAnimation : public SlotAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    /// Pops the big icon in and flies it and its copies. Gives what is left of the amount after one unit an arrival.
    Task<BigInteger> FlyIcons(BigInteger amount, Action onArrival);

    Ref<RewardFlight> flight;

private:
    /// The big icon.
    Ref<Node> goldBar;
    Ref<Node> flyTarget;
    /// Pulses at each arrival, up to `goldIconEndScale`.
    Ref<Node> goldTarget;
    float goldIconEndScale = 1.1F;
    Seconds flyDuration = 0.6s;
    AudioClip rewardAudio;
};

}  // namespace hollyfen
