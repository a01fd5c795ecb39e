#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/math/BigInteger.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace hollyfen {

/// The marks that a number pattern's "," and "." stand for.
struct NumberStyle {
    std::string_view groupSeparator = ",";
    std::string_view decimalSeparator = ".";
};

/// One value for a placeholder: text, truth value, number, date or time span.
class FormatArg {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text)) {}
    FormatArg(char character) : _value(std::string(1, character)) {}
    FormatArg(bool flag) : _value(std::string(flag ? "True" : "False")) {}
    FormatArg(std::integral auto number) : _value(BigInteger(number)) {}
    FormatArg(BigInteger number) : _value(std::move(number)) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    FormatArg(DateTime date) : _value(date) {}
    FormatArg(TimeSpan span) : _value(span) {}
    // NOLINTEND(google-explicit-constructor)

    /// Text ignores the pattern, and an empty pattern gives any value's plain form.
    std::string ToString(std::string_view pattern = {}, const NumberStyle& style = {}) const;

private:
    std::variant<std::string, BigInteger, float, double, DateTime, TimeSpan> _value;
};

/// Writes a number by a picture ("00", "0.##", "#,##0") or a letter with a precision ("D2", "F1", "N0", "X").
/// Halves round away from zero. Raises FormatError for any other pattern.
std::string FormatNumber(const FormatArg& number, std::string_view pattern, const NumberStyle& style = {});

/// FormatText for a number of values known only at run time. `style` is what a placeholder's "," and "." stand for.
std::string FormatTextWith(std::string_view pattern, std::span<const FormatArg> values, const NumberStyle& style = {});

/// Fills the placeholders of a translation or a formula: "{0}", "{1:00}", "{0:hh\\:mm}"; "{{" and "}}" are braces.
/// Raises FormatError for a stray brace or a placeholder without a value. Text fixed in code uses fmt::format.
template <class... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
    return FormatTextWith(pattern, std::array<FormatArg, sizeof...(Values)>{FormatArg(values)...});
}

}  // namespace hollyfen
