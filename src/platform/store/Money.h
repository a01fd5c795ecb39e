#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hollyfen {

/// A currency, and the way a place writes an amount of it.
struct MoneyStyle {
    /// ISO 4217, such as "USD".
    std::string currencyCode;
    std::string symbol;
    bool symbolFirst = true;
    /// Whether a space stands between the symbol and the amount.
    bool spaced = false;
    std::string decimalPoint = ".";
    /// Between each three digits of the whole part; empty for none.
    std::string thousandsSeparator = ",";
    int digits = 2;

    bool operator==(const MoneyStyle&) const = default;
};

/// The money of a system locale such as "en_GB.UTF-8", as that locale writes it. None for a locale that names no
/// country ("C", "POSIX"), or that this computer does not have.
std::optional<MoneyStyle> LocaleMoneyStyle(const std::string& locale);

/// What a store shows when the system says nothing of money: US dollars in English, euros in Spanish.
MoneyStyle LanguageMoneyStyle(std::string_view languageCode);

/// "$1.99", "1,99 €", "£1,299.00".
std::string FormatMoney(double amount, const MoneyStyle& style);

}  // namespace hollyfen
