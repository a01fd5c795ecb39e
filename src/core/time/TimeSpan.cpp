#include "core/time/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "core/Errors.h"
#include "core/text/Strings.h"
#include "core/time/TimePattern.h"

namespace hollyfen {
namespace {

using TimePattern::Take;
using TimePattern::TakeNumber;

// Seven digits of days always fit the tick count.
constexpr std::size_t MaxDayDigits = 7;

[[noreturn]] void RaiseOverflow() {
    throw OverflowError("The time span is too long");
}

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    if (!(std::abs(ticks) < 0x1p63)) {
        RaiseOverflow();
    }
    return TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

/// Reads ":mm[:ss[.fffffff]]" up to the end of the text.
std::optional<TimeSpan> ParseAfterHours(std::optional<int> hours, std::string_view text) {
    const auto minutes = Take(text, ":") ? TakeNumber(text, 1, 2) : std::nullopt;
    const auto seconds = Take(text, ":") ? TakeNumber(text, 1, 2) : 0;
    const std::int64_t fraction = TimePattern::TakeFraction(text);
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59 || !text.empty()) {
        return std::nullopt;
    }
    return TimeSpan::FromTicks(fraction) + std::chrono::seconds((*hours * 60 + *minutes) * 60 + *seconds);
}

std::optional<TimeSpan> ParseUnsigned(std::string_view text) {
    const auto first = TakeNumber(text, 1, MaxDayDigits);
    if (!first || text.starts_with(':')) {
        return ParseAfterHours(first, text);
    }
    const TimeSpan days = std::chrono::days(*first);
    if (text.empty()) {
        return days;
    }
    const auto hours = Take(text, ".") ? TakeNumber(text, 1, 2) : std::nullopt;
    const auto time = ParseAfterHours(hours, text);
    return time ? std::optional(days + *time) : std::nullopt;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto span = TryParse(text)) {
        return *span;
    }
    throw FormatError(fmt::format("'{}' is not a time span", text));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = Take(text, "-");
    const auto span = ParseUnsigned(text);
    return span && negative ? -*span : span;
}

std::string TimeSpan::ToString() const {
    std::string pattern = _ticks < 0 ? "-" : "";
    pattern += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    pattern += _ticks % TicksPerSecond != 0 ? ".fffffff" : "";
    return ToString(pattern);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    for (const auto [character, width] : TimePattern::Split(pattern, "dhmsf")) {
        if (width == 0) {
            text += character;
        } else if (character == 'f') {
            text += TimePattern::FractionDigits(std::abs(_ticks % TicksPerSecond), width);
        } else {
            const int parts[] = {Days(), Hours(), Minutes(), Seconds()};
            text += fmt::format("{:0{}}", std::abs(parts[std::string_view("dhms").find(character)]), width);
        }
    }
    return text;
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        RaiseOverflow();
    }
    return *this = FromTicks(sum);
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
        RaiseOverflow();
    }
    return *this = FromTicks(difference);
}

std::ostream& operator<<(std::ostream& stream, TimeSpan span) {
    return stream << span.ToString();
}

}  // namespace hollyfen
