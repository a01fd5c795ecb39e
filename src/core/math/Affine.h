#pragma once

#include <numbers>
#include <optional>

#include "core/math/Rect.h"
#include "core/math/Vec2.h"

namespace hollyfen {

inline constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180.0F;

/// A 2D transform: where the two unit axes and the origin go.
struct Affine {
    Vec2 xAxis{1.0F, 0.0F};
    Vec2 yAxis{0.0F, 1.0F};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }

    /// The smallest axis-aligned rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;

    /// None when a scale of zero has flattened the plane.
    std::optional<Affine> Inverse() const;

    Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }

    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
    }
};

}  // namespace hollyfen
