/*
 * Turns time spans and amounts into display text. The hour formats build on each other, and the
 * thousands formats cut off digits without rounding.
 */
#include "game/framework/format/FormatExtensions.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "game/framework/formulas/BigIntegerExtensions.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

std::string FormatCounter(const BigInteger& amount) {
    return Translation::Current().LanguageCode() == Translation::Languages.front().code ? ToReadableString(amount)
                                                                                        : FormatGrouped(amount);
}

std::string FormatTotalHours(TimeSpan span) {
    return fmt::format("{}:{:02}", FormatTotalHoursMinutes(span), std::abs(span.Seconds()));
}

std::string FormatTotalHoursMinutes(TimeSpan span) {
    const auto hours = span.Ticks() / TimeSpan::TicksPerHour;
    // The sign is written apart from the padded digits, so minus two hours read "-02:00". Minutes
    // of a negative span are negative too, hence the abs.
    return fmt::format("{}{:02}:{:02}", hours < 0 ? "-" : "", std::abs(hours), std::abs(span.Minutes()));
}

std::string FormatCountdown(TimeSpan left, std::string_view pattern) {
    // Clamping comes first, so neither branch sees a negative span.
    left = std::max(left, TimeSpan::Zero());
    // This pattern serves as a marker: its unwrapped hours come from FormatTotalHours, not from
    // TimeSpan::ToString.
    return pattern == TotalHoursCountdownPattern ? FormatTotalHours(left) : left.ToString(pattern);
}

std::string FormatThousands(const BigInteger& number) {
    // Each recursion cuts three digits: 2500000 becomes 2500, then 2, and gains two "K".
    return number < 1000 ? number.ToString() : FormatThousands(number / 1000) + "K";
}

std::string FormatPrizeThousands(std::int64_t amount) {
    return fmt::format("{}k", amount / 1000);
}

std::string FormatWholeThousands(std::int64_t amount, std::int64_t largestInFull) {
    return amount > largestInFull ? fmt::format("{}K", amount / 1000) : std::to_string(amount);
}

}  // namespace hollyfen
