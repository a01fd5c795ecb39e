#pragma once

#include <string_view>
#include <vector>

#include "core/math/Vec2.h"

namespace hollyfen {

/// A smooth function through keyframes (time, value). It never swings beyond two neighbouring keys, and holds the
/// first and last values outside them.
class Curve {
public:
    /// The straight line from (0, 0) to (1, 1).
    Curve() = default;
    explicit Curve(std::vector<Vec2> keys);

    /// Reads "time value, time value, ..." with rising times.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> _keys{{0.0F, 0.0F}, {1.0F, 1.0F}};
};

}  // namespace hollyfen
