#pragma once

#include <functional>

#include "core/math/BigInteger.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

/// Counts through whole numbers of any size, in either direction. The last number shown is exactly `to`.
Tween CountUp(const Owner& owner, BigInteger from, BigInteger to, Seconds duration,
              std::function<void(const BigInteger&)> show);

/// Hands out `total` bit by bit, so that it can be added to a balance that others change meanwhile.
Tween CountInSteps(const Owner& owner, BigInteger total, Seconds duration, std::function<void(const BigInteger&)> add);

}  // namespace hollyfen
