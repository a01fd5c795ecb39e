/*
 * Builds the looping scale animation for a badge and hands its sequence to the caller, who must
 * end it.
 */
#include "game/common/ui/BadgePulse.h"

#include "engine/tween/Tween.h"

namespace hollyfen {
namespace {

constexpr float PulsePeak = 1.3F;
constexpr Seconds PulseStep = 0.1s;
constexpr Seconds PulseRest = 1s;

}  // namespace

Sequence BadgePulse(Node& badge) {
    const Sequence pulse(badge);
    // One round takes 0.1 + 0.1 + 1 = 1.2 seconds and ends at scale 1, whatever scale the badge
    // had before.
    pulse.Append(Tween::Scale(badge, PulsePeak, PulseStep))
        .Append(Tween::Scale(badge, 1.0F, PulseStep))
        .AppendInterval(PulseRest)
        .SetLoops(Tween::Forever);
    return pulse;
}

}  // namespace hollyfen
