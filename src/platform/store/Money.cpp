/*
 * Reads from the system's locales how a place writes money, and formats amounts in such a style.
 * LocaleMoneyStyle gives none when no usable currency is found, and a caller can then turn to
 * LanguageMoneyStyle, which has an answer for every language. FormatMoney does its arithmetic in
 * the currency's smallest units, so it rounds only once.
 */
#include "platform/store/Money.h"

#include <clocale>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>
#include <langinfo.h>

#include "core/text/Strings.h"

namespace hollyfen {

std::optional<MoneyStyle> LocaleMoneyStyle(const std::string& locale) {
    if (locale.empty()) {
        return std::nullopt;
    }
    // Loads the locale as an object of its own, so the program's current locale stays as it is.
    // Past the null check the object must be freed.
    const locale_t system = newlocale(LC_MONETARY_MASK, locale.c_str(), locale_t{});
    if (system == locale_t{}) {
        return std::nullopt;
    }
    const auto text = [system](nl_item item) { return std::string(nl_langinfo_l(item, system)); };
    // These items are a single byte, not text. The cast reads it as signed on every platform,
    // whatever plain char is there.
    const auto number = [system](nl_item item) { return static_cast<signed char>(*nl_langinfo_l(item, system)); };
    MoneyStyle style;
    // "USD " names the currency with a separator after it; the C locale names none.
    style.currencyCode = std::string(Trim(text(INT_CURR_SYMBOL)));
    style.symbol = text(CURRENCY_SYMBOL);
    style.symbolFirst = number(P_CS_PRECEDES) == 1;
    style.spaced = number(P_SEP_BY_SPACE) == 1;
    style.decimalPoint = text(MON_DECIMAL_POINT);
    style.thousandsSeparator = text(MON_THOUSANDS_SEP);
    const int digits = number(FRAC_DIGITS);
    // The texts were copied into strings above, since the locale's own text may not be used after
    // this.
    freelocale(system);
    if (style.currencyCode.size() != 3 || style.symbol.empty()) {
        return std::nullopt;
    }
    // A locale that leaves the digits unset gives a number outside 0 to 3, and two digits are used
    // instead.
    style.digits = digits >= 0 && digits <= 3 ? digits : 2;
    if (style.decimalPoint.empty()) {
        style.decimalPoint = ".";
    }
    return style;
}

MoneyStyle LanguageMoneyStyle(std::string_view languageCode) {
    if (languageCode == "es") {
        return {.currencyCode = "EUR",
                .symbol = "€",
                .symbolFirst = false,
                .spaced = true,
                .decimalPoint = ",",
                .thousandsSeparator = "."};
    }
    return {.currencyCode = "USD", .symbol = "$"};
}

std::string FormatMoney(double amount, const MoneyStyle& style) {
    const double scale = std::pow(10.0, style.digits);
    // Rounding before the split carries into the whole part: 1.999 with two digits becomes 200
    // units, written "2.00".
    const auto units = static_cast<std::int64_t>(std::llround(std::abs(amount) * scale));
    const auto whole = units / static_cast<std::int64_t>(scale);
    const auto fraction = units % static_cast<std::int64_t>(scale);

    const std::string digits = fmt::format("{}", whole);
    std::string number;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits from it to the end are a multiple of
        // three: in "1299" that holds at i = 1, which gives "1,299".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            number += style.thousandsSeparator;
        }
        number += digits[i];
    }
    if (style.digits > 0) {
        // Zeros fill the fraction up to its width: 105 units are 1 and 5, written "1.05".
        number += style.decimalPoint + fmt::format("{:0{}}", fraction, style.digits);
    }
    const std::string gap = style.spaced ? " " : "";
    // An amount that rounds to zero loses its minus: -0.001 in dollars is "$0.00".
    const std::string sign = amount < 0 && units > 0 ? "-" : "";
    return style.symbolFirst ? sign + style.symbol + gap + number : sign + number + gap + style.symbol;
}

}  // namespace hollyfen
