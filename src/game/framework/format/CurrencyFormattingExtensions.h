#pragma once

#include <string>

#include "core/math/BigInteger.h"

namespace hollyfen {

/// Shortens an amount with one suffix for each power of a thousand, truncating: 1500 is "1K", or "1,5K" with its
/// remainder. Anything below 1000 is written in full.
std::string Format(const BigInteger& value, bool showRemainder = false);

}  // namespace hollyfen
