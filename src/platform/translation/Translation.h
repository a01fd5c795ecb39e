#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/Ambient.h"
#include "core/async/Event.h"
#include "core/text/Format.h"

namespace hollyfen {

class StoredSettings;

/// The game's texts in the player's language. Every file of assets/text/<code> is a flat table from key to text, and
/// a key that a language lacks falls back to English.
class Translation {
public:
    struct Language {
        std::string_view code;
        std::string_view englishName;
        /// How its numbers are grouped and split, in every window alike.
        NumberStyle numbers;
    };
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::array<Language, 2> Languages{
        {{"en", "English", {.groupSeparator = ",", .decimalSeparator = "."}},
         {"es", "Spanish", {.groupSeparator = ".", .decimalSeparator = ","}}}};

    static Translation& Current() { return Ambient<Translation>::Get(); }

    /// All texts of one language. A broken file raises an error that names it.
    static Table ReadTable(std::string_view code);

    /// Starts in the language chosen last time, or else in the device's if the game has it.
    Translation(StoredSettings& settings, std::string_view deviceLanguage);

    const std::string& LanguageCode() const { return _code; }
    /// The current language's: "50,000" in English, "50.000" in Spanish.
    const NumberStyle& Numbers() const;

    /// Keeps the choice for later runs. A code that the game does not have changes nothing.
    void SetLanguageCode(std::string_view code);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// An unknown key is logged, and stands in for its text.
    std::string Text(std::string_view key) const;

    Event<> onLanguageChanged;

private:
    const std::string* Find(std::string_view key) const;

    StoredSettings& _settings;
    std::string _code;
    /// Read when first asked for, by language code.
    mutable std::map<std::string, Table> _tables;
};

/// The text of a key in the current language, with "{0}", "{1}"... filled when values are given.
template <class... Values>
std::string Translate(std::string_view key, const Values&... values) {
    if constexpr (sizeof...(Values) == 0) {
        return Translation::Current().Text(key);
    } else {
        const std::array<FormatArg, sizeof...(Values)> arguments{FormatArg(values)...};
        return FormatTextWith(Translation::Current().Text(key), arguments, Translation::Current().Numbers());
    }
}

/// An amount with its thousands grouped. English keeps the window's own style ("12,345" unless it asks for another);
/// every other language groups as it does everywhere, so that Spanish always reads "12.345".
std::string FormatGrouped(const BigInteger& amount, const NumberStyle& englishStyle = {});

/// The English style of the windows that write an amount in full, "+300000", where Spanish still reads "+300.000".
inline constexpr NumberStyle InFull{.groupSeparator = ""};

/// An amount written in full: its digits as they stand in English ("150000"), grouped in other languages as they group
/// numbers everywhere ("150.000").
inline std::string FormatInFull(const BigInteger& amount) {
    return FormatGrouped(amount, InFull);
}

/// A gain, "+" and the amount in full: "+3000" in English, "+3.000" in Spanish.
inline std::string FormatGain(const BigInteger& amount) {
    return "+" + FormatInFull(amount);
}

}  // namespace hollyfen
