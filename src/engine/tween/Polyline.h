#pragma once

#include <span>
#include <vector>

#include "core/math/Vec2.h"

namespace hollyfen {

/// A way made of straight pieces, walked at an even pace.
class Polyline {
public:
    /// Each of these takes at least one point, and starts at the first.
    explicit Polyline(std::vector<Vec2> points);
    static Polyline CatmullRom(std::span<const Vec2> points);
    static Polyline CubicBezier(std::span<const Vec2> points);

    Vec2 At(float fraction) const;

private:
    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

}  // namespace hollyfen
