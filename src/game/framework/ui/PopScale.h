#pragma once

#include "engine/tween/Sequence.h"

namespace hollyfen {

/// How far a thing that pops in overshoots.
inline constexpr float PopPeak = 1.2F;

/// Grows to `peak`, stays there for `hold`, and then settles at `end`.
inline Tween PopScale(Tween::Target target, float peak, Seconds grow, Seconds settle, float end = 1.0F,
                      Seconds hold = {}) {
    return Sequence(target.node)
        .Append(Tween::Scale(target, peak, grow))
        .AppendInterval(hold)
        .Append(Tween::Scale(target, end, settle));
}

}  // namespace hollyfen
