#pragma once

#include "core/math/Vec2.h"

namespace hollyfen {

/// The point halfway between two others.
constexpr Vec2 Average(Vec2 a, Vec2 b) {
    return (a + b) * 0.5F;
}

}  // namespace hollyfen
