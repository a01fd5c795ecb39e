#pragma once

#include <functional>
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
/// thing that pops, from a reward's icon to a window, does so through it, in these two strokes or in one along a
/// `PopCurve`.
inline Tween PopScale(Tween::Target target, float peak, Seconds grow, Seconds settle, float end = 1.0F,
                      Seconds hold = {}, Action atPeak = {}) {
    return pop::Pop(target, peak, grow, settle, end, hold, std::move(atPeak));
}

/// The same for a thing whose rest is wider than it is tall, or the other way round.
inline Tween PopScale(Tween::Target target, Vec2 peak, Seconds grow, Seconds settle, Vec2 end, Seconds hold = {},
                      Action atPeak = {}) {
    return pop::Pop(target, peak, grow, settle, end, hold, std::move(atPeak));
}

/// The curve of a pop made in one stroke, which carries the thing past its rest and back by itself.
struct PopCurve {
    /// Past the rest once, and back: as a window pops in.
    static PopCurve Back() { return PopCurve(Ease::OutBack); }
    /// Springs about the rest until it settles on it: as a stamp lands. `amplitude` is how far it swings (1 and up),
    /// `period` the length of a swing, as a fraction of the whole time.
    static PopCurve Elastic(float amplitude, float period) {
        return PopCurve([amplitude, period](float t) { return EaseOutElastic(t, amplitude, period); });
    }

    /// Any ease, for a pop whose curve its template chooses.
    explicit PopCurve(Ease ease) : shape([ease](float t) { return Evaluate(ease, t); }) {}
    explicit PopCurve(std::function<float(float)> curve) : shape(std::move(curve)) {}

    std::function<float(float)> shape;
};

/// A pop in one stroke: scales to `end` along `curve`, which overshoots it on the way.
inline Tween PopScale(Tween::Target target, float end, Seconds time, const PopCurve& curve) {
    return Tween::Scale(target, end, time).SetEase(curve.shape);
}

/// The same for a thing whose rest is wider than it is tall, or the other way round.
inline Tween PopScale(Tween::Target target, Vec2 end, Seconds time, const PopCurve& curve) {
    return Tween::Scale(target, end, time).SetEase(curve.shape);
}

}  // namespace hollyfen
