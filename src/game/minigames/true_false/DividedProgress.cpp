/*
 * Turns a value into a share of a bar by finding its division and interpolating inside it.
 */
#include "game/minigames/true_false/DividedProgress.h"

#include <algorithm>

namespace hollyfen {

int DividesPassed(std::span<const float> thresholds, float value) {
    return static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
}

float DividedProgress(std::span<const float> thresholds, float value) {
    const int next = DividesPassed(thresholds, value);
    const auto count = static_cast<float>(thresholds.size());
    if (thresholds.empty() || next == static_cast<int>(thresholds.size())) {
        return 1.0F;
    }
    const float from = next == 0 ? 0.0F : thresholds[next - 1];
    const float to = thresholds[next];
    // With thresholds 10, 30 and 60, a value of 20 has passed one and is halfway to the next: (1 +
    // 10 / 20) / 3 = 0.5.
    return (static_cast<float>(next) + (std::max(value, 0.0F) - from) / (to - from)) / count;
}

}  // namespace hollyfen
