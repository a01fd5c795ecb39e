/*
 * Maps progress from 0 to 1 onto easing curves. The sine, power and back curves are written once,
 * in their "in" form, and `Out` and `InOut` derive the others by mirroring; bounce and elastic
 * have formulas of their own. `Evaluate` settles both ends itself, so the formulas need not be
 * exact there.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hollyfen {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1.0F - std::cos(t * Pi / 2.0F);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 before it rises: at 0.5 it gives about -0.088.
float Back(float t) {
    constexpr float Overshoot = 1.70158F;
    return t * t * ((Overshoot + 1.0F) * t - Overshoot);
}

float Out(float (*in)(float), float t) {
    return 1.0F - in(1.0F - t);
}

// Both halves meet at 0.5. For `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5F ? in(t * 2.0F) / 2.0F : (1.0F + Out(in, t * 2.0F - 1.0F)) / 2.0F;
}

/// A fall and three ever lower hops, each a parabola.
float OutBounce(float t) {
    // Each parabola reaches 1 where the next one starts, at x = 1, 2 and 2.5, and the last does so
    // at 2.75, the end.
    constexpr float Hops = 2.75F;
    const float x = t * Hops;
    if (x < 1.0F) {
        return x * x;
    }
    if (x < 2.0F) {
        return Quad(x - 1.5F) + 0.75F;
    }
    return x < 2.5F ? Quad(x - 2.25F) + 0.9375F : Quad(x - 2.625F) + 0.984375F;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0F || t >= 1.0F) {
        return std::clamp(t, 0.0F, 1.0F);
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            return InOut(Sine, t);
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::InOutCubic:
            return InOut(Cubic, t);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOut(Back, t);
        case Ease::OutElastic:
            return EaseOutElastic(t, 1.0F, 0.3F);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InQuart:
            return Quad(Quad(t));
        case Ease::InElastic:
            return EaseInElastic(t, 1.0F, 0.3F);
    }
    return t;
}

float EaseOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0F || t >= 1.0F) {
        return std::clamp(t, 0.0F, 1.0F);
    }
    // The amplitude is at least 1 so that `asin` has a valid argument. The phase makes the curve
    // start at 0, since `amplitude * sin(-phase)` is -1.
    amplitude = std::max(amplitude, 1.0F);
    const float phase = std::asin(1.0F / amplitude);
    return amplitude * std::exp2(-10.0F * t) * std::sin(t * 2.0F * Pi / period - phase) + 1.0F;
}

float EaseInElastic(float t, float amplitude, float period) {
    return 1.0F - EaseOutElastic(1.0F - t, amplitude, period);
}

}  // namespace hollyfen
