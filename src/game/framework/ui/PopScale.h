#pragma once

#include <utility>

#include "core/async/Owner.h"
#include "engine/tween/Sequence.h"

namespace hollyfen {

/// How far a thing that pops in overshoots.
inline constexpr float PopPeak = 1.2F;

namespace pop {

template <class Scale>
Tween Pop(Tween::Target target, Scale peak, Seconds grow, Seconds settle, Scale end, Seconds hold, Action atPeak) {
    Sequence pop(target.node);
    pop.Append(Tween::Scale(target, peak, grow));
    if (atPeak) {
        pop.AppendCallback(std::move(atPeak));
    }
    return pop.AppendInterval(hold).Append(Tween::Scale(target, end, settle));
}

}  // namespace pop

/// Grows to `peak`, calls `atPeak`, stays there for `hold`, and then settles at `end`. The one pop of the game: every
/// thing that pops, from a reward's icon to a window's element, does so through it.
inline Tween PopScale(Tween::Target target, float peak, Seconds grow, Seconds settle, float end = 1.0F,
                      Seconds hold = {}, Action atPeak = {}) {
    return pop::Pop(target, peak, grow, settle, end, hold, std::move(atPeak));
}

/// The same for a thing whose rest is wider than it is tall, or the other way round.
inline Tween PopScale(Tween::Target target, Vec2 peak, Seconds grow, Seconds settle, Vec2 end, Seconds hold = {},
                      Action atPeak = {}) {
    return pop::Pop(target, peak, grow, settle, end, hold, std::move(atPeak));
}

}  // namespace hollyfen
