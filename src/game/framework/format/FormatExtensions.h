#pragma once

#include <string>

#include "core/math/BigInteger.h"
#include "core/time/TimeSpan.h"

namespace hollyfen {

/// "26:03:05". The hours do not wrap at a day, and only they carry a negative span's sign.
std::string FormatTotalHours(TimeSpan span);
/// "26:03".
std::string FormatTotalHoursMinutes(TimeSpan span);

inline std::string FormatFull(TimeSpan span) {
    return FormatTotalHours(span);
}

/// One "K" for every thousand cut off: "999K", "2KK".
std::string FormatThousands(const BigInteger& number);

}  // namespace hollyfen
