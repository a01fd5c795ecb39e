#pragma once

namespace hollyfen {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    InQuart,
    InElastic,
};

/// Maps progress from 0 to 1 onto eased progress. The back and elastic eases leave that range on the way.
float Evaluate(Ease ease, float t);

/// `period` is a fraction of the whole duration; an amplitude below 1 counts as 1.
float EaseOutElastic(float t, float amplitude, float period);
/// Swings ever wider before it leaves, the mirror of `EaseOutElastic`.
float EaseInElastic(float t, float amplitude, float period);

}  // namespace hollyfen
