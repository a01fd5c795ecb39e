/*
 * Builds, bounds and inverts 2D transforms that are held as the images of the two axes and of the
 * origin.
 */
#include "core/math/Affine.h"

#include <algorithm>
#include <cmath>

namespace hollyfen {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0.0F) {
        return {{scale.x, 0.0F}, {0.0F, scale.y}, position};
    }
    const float sine = std::sin(degrees * RadiansPerDegree);
    const float cosine = std::cos(degrees * RadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // The centre maps to the centre, and absolute values add up the widest corner. A quarter turn
    // of a 4 by 2 rectangle gives 0 * 4 + 1 * 2 = 2 wide and 1 * 4 + 0 * 2 = 4 high.
    return Rect::Around(Apply(rect.Center()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                               std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

std::optional<Affine> Affine::Inverse() const {
    constexpr float Flat = 1e-12F;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // The determinant is the factor by which areas grow, so tiny scales count as flat too: 1e-7 on
    // both axes gives 1e-14.
    if (std::abs(determinant) < Flat) {
        return std::nullopt;
    }
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes first. With scale 2 and origin (6, 0) the axes become 0.5 and the
    // origin (-3, 0), so (10, 0) goes back to (2, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace hollyfen
