#pragma once

#include <algorithm>

#include "engine/tween/Tween.h"

namespace hollyfen {

/// The middle point of a bent flight: halfway at a slope of 0, and the corner above or below the start at 1.
inline Vec2 BendOf(Vec2 start, Vec2 end, float slope) {
    return Lerp((start + end) / 2.0F, Vec2{start.x, end.y}, std::clamp(slope, 0.0F, 1.0F));
}

/// Flies a node from where it is now to a point of the world.
inline Tween FlyBent(Node& item, Vec2 end, float slope, Seconds duration, PathType path) {
    return Tween::Path(item, {BendOf(item.WorldPosition(), end, slope), end}, duration, path);
}

}  // namespace hollyfen
