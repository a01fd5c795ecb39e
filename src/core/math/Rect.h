#pragma once

#include <algorithm>

#include "core/math/Vec2.h"

namespace hollyfen {

/// An axis-aligned rectangle, from its bottom-left corner to its top-right.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2.0F; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    constexpr Rect Expanded(Vec2 margin) const { return {min - margin, max + margin}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace hollyfen
