#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

/// The game's one form of a countdown: "07:59:30". Days do not show, so 25 hours left read "01:00:00".
inline constexpr std::string_view CountdownPattern = "hh:mm:ss";
/// The same without the hours, for waits of less than one: "04:59".
inline constexpr std::string_view ShortCountdownPattern = "mm:ss";
/// For waits that may pass a day, whose hours do not wrap: 47 hours left read "47:00:00".
inline constexpr std::string_view TotalHoursCountdownPattern = "H:mm:ss";

/// What is left of a wait in a countdown pattern, never less than nothing: a wait that is over reads "00:00:00".
std::string FormatCountdown(TimeSpan left, std::string_view pattern = CountdownPattern);

/// A counter's amount: in English its digits in blank-separated threes, the last followed by a blank too
/// ("1 234 567 "); in other languages as the language groups numbers everywhere ("1.234.567").
std::string FormatCounter(const BigInteger& amount);

/// One "K" for every thousand cut off: "999K", "2KK".
std::string FormatThousands(const BigInteger& number);

/// A prize's coins in whole thousands, cut toward nothing, with a small "k": 2500 as "2k" and 999 as "0k".
std::string FormatPrizeThousands(std::int64_t amount);

/// In full up to `largestInFull`, and above it in whole thousands with one "K": with 1000, "1000" and then "1K".
std::string FormatWholeThousands(std::int64_t amount, std::int64_t largestInFull);

}  // namespace hollyfen
