/*
 * Fills placeholders and lays out numbers for display. `FormatTextWith` scans the pattern and
 * hands each placeholder to `Fill`, which picks the value and lets `FormatArg::ToString` choose
 * the `Write` overload for the type it holds. Number patterns become a `NumberLayout`, and
 * `LayOut` applies it to plain decimal digits, so integers and floating-point numbers share the
 * same rounding, padding and grouping.
 */
#include "core/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Errors.h"
#include "core/text/Strings.h"

namespace hollyfen {
namespace {

constexpr std::size_t GroupSize = 3;
constexpr std::size_t DefaultDecimals = 2;
constexpr int MaxPrecision = 99;

/// What a number pattern asks for.
struct NumberLayout {
    std::size_t minDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
};

[[noreturn]] void RaiseBadPattern(std::string_view pattern) {
    throw FormatError(fmt::format("'{}' is not a valid format", pattern));
}

// Zeros are digits that must appear, "#" digits that may. "#,##0.0#" gives one whole digit at
// least, one to two decimals, and grouping.
NumberLayout ParsePicture(std::string_view pattern) {
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole = pattern.substr(0, point);
    // Without a point this starts at the end of the pattern and is empty; one position further,
    // substr would throw.
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    return {.minDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = decimals.rfind('0') + 1,
            .maxDecimals = decimals.size(),
            .grouped = Contains(whole, ',')};
}

std::size_t PrecisionOf(std::string_view pattern, std::size_t fallback) {
    if (pattern.size() == 1) {
        return fallback;
    }
    // What is no number becomes -1 and fails the range check, as "F100" does.
    const int precision = TryParseInt(pattern.substr(1)).value_or(-1);
    if (precision < 0 || precision > MaxPrecision) {
        RaiseBadPattern(pattern);
    }
    return static_cast<std::size_t>(precision);
}

NumberLayout ParseLayout(std::string_view pattern) {
    if (pattern.find_first_not_of("0#,.") == std::string_view::npos) {
        return ParsePicture(pattern);
    }
    if (Contains("Dd", pattern[0])) {
        // At least one digit even for "D0", since zero has no digits of its own and would come out
        // as empty text.
        return {.minDigits = std::max<std::size_t>(PrecisionOf(pattern, 1), 1)};
    }
    if (!Contains("FfNn", pattern[0])) {
        RaiseBadPattern(pattern);
    }
    const std::size_t decimals = PrecisionOf(pattern, DefaultDecimals);
    return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = Contains("Nn", pattern[0])};
}

/// The digits of the number's magnitude times ten to the power of `decimals`, rounded; empty for zero.
std::string ScaledDigits(std::string_view plain, std::size_t decimals) {
    const auto parts = Split(plain.substr(plain.starts_with('-') ? 1 : 0), '.');
    std::string fraction = parts.size() > 1 ? parts[1] : "";
    // Keeps one digit more than asked for, the one that decides the rounding. Shorter fractions
    // are filled with zeros; digits further on cannot change the result.
    fraction.resize(decimals + 1, '0');
    const BigInteger scaled = (BigInteger::Parse(parts[0] + fraction) + 5) / 10;
    return scaled.IsZero() ? "" : scaled.ToString();
}

std::string PadWithZeros(const std::string& digits, std::size_t width) {
    // The inner min keeps the unsigned subtraction from wrapping when the digits are already wider
    // than `width`; they are then returned whole.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

/// Works on decimal digits, so that 2.675 rounds as it is written and not as it is stored.
std::string LayOut(std::string_view plain, const NumberLayout& layout, const NumberStyle& style) {
    const std::string scaled = ScaledDigits(plain, layout.maxDecimals);
    // Padding makes sure that there are at least `maxDecimals` digits to split off. With "#.##",
    // 0.5 becomes "50" with no whole digits, and is written as ".5".
    const std::string digits = PadWithZeros(scaled, layout.minDigits + layout.maxDecimals);
    const std::size_t wholeCount = digits.size() - layout.maxDecimals;

    // A number that rounds to zero loses its minus: -0.001 by "0.00" is "0.00".
    std::string text = plain.starts_with('-') && !scaled.empty() ? "-" : "";
    for (std::size_t i = 0; i < wholeCount; ++i) {
        // Counts the digits still to come, so groups are formed from the right: 1234567 gets
        // separators before the 2 and the 5.
        if (layout.grouped && i > 0 && (wholeCount - i) % GroupSize == 0) {
            text += style.groupSeparator;
        }
        text += digits[i];
    }
    std::string decimals = digits.substr(wholeCount);
    // Drops trailing zeros, but not below the required decimals: by "0.0#", 1.50 ends as "1.5" and
    // 2 as "2.0".
    decimals.resize(std::max(decimals.find_last_not_of('0') + 1, layout.minDecimals));
    return decimals.empty() ? text : text.append(style.decimalSeparator).append(decimals);
}

std::string Write(const std::string& text, std::string_view /*pattern*/, const NumberStyle& /*style*/) {
    return text;
}

std::string Write(const BigInteger& number, std::string_view pattern, const NumberStyle& style) {
    if (pattern.empty()) {
        return number.ToString();
    }
    if (Contains("Xx", pattern[0])) {
        // The precision is the least number of digits, so "X4" writes 255 as "00FF".
        const std::string digits = PadWithZeros(fmt::format("{:X}", number.ToInt64()), PrecisionOf(pattern, 1));
        return pattern[0] == 'x' ? ToLower(digits) : digits;
    }
    return LayOut(number.ToString(), ParseLayout(pattern), style);
}

template <std::floating_point Number>
std::string Write(Number number, std::string_view pattern, const NumberStyle& style) {
    std::array<char, 512> buffer{};
    // Without a precision, to_chars writes the shortest digits that read back as the same number,
    // in this type's own precision. That is what lets 2.675 arrive as "2.675". The buffer has room
    // for the longest double in fixed notation.
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed).ptr;
    const std::string_view plain(buffer.data(), end);
    // Infinities and NaN have no digits to lay out, so they ignore the pattern.
    if (pattern.empty() || !std::isfinite(number)) {
        return ReplaceAll(plain, ".", style.decimalSeparator);
    }
    return LayOut(plain, ParseLayout(pattern), style);
}

std::string Write(DateTime date, std::string_view pattern, const NumberStyle& /*style*/) {
    return pattern.empty() ? date.ToString() : date.ToString(pattern);
}

std::string Write(TimeSpan span, std::string_view pattern, const NumberStyle& /*style*/) {
    return pattern.empty() ? span.ToString() : span.ToString(pattern);
}

/// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArg> values, std::string_view pattern,
                 const NumberStyle& style) {
    // Only the first colon separates; later ones belong to the value's pattern, as in a time of
    // day.
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    // Names and negative numbers both end up below zero and are refused.
    const int index = TryParseInt(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0) {
        RaiseBadPattern(pattern);
    }
    if (static_cast<std::size_t>(index) >= values.size()) {
        throw FormatError(fmt::format("'{}' has no value for placeholder {}", pattern, index));
    }
    return values[static_cast<std::size_t>(index)].ToString(placeholder.substr(std::min(colon + 1, placeholder.size())),
                                                            style);
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern, const NumberStyle& style) const {
    // A type added to the variant needs a `Write` that accepts it.
    return std::visit([&](const auto& value) { return Write(value, pattern, style); }, _value);
}

std::string FormatNumber(const FormatArg& number, std::string_view pattern, const NumberStyle& style) {
    return number.ToString(pattern, style);
}

// Values go straight to the result and are not scanned again, so braces inside them are kept as
// they are.
std::string FormatTextWith(std::string_view pattern, std::span<const FormatArg> values, const NumberStyle& style) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Doubled braces must be tested before placeholders. "{{{0}}}" with the value 5 is read as
        // "{{", "{0}" and "}}", and gives "{5}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (rest.front() == '{' && Contains(rest, '}')) {
            // The first closing brace ends the placeholder, so a value's pattern cannot contain
            // one.
            const std::size_t close = rest.find('}');
            text += Fill(rest.substr(1, close - 1), values, pattern, style);
            rest.remove_prefix(close + 1);
        } else if (rest.front() == '{' || rest.front() == '}') {
            RaiseBadPattern(pattern);
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace hollyfen
