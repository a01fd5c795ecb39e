/*
 * Finds texts by key in tables that are read from JSON files on first use, one table for each
 * language. A lookup tries the current language and then the fallback, and keeps both tables for
 * later lookups. Changing the language stores the choice and tells the listeners, which then ask
 * for their texts again.
 */
#include "platform/translation/Translation.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "platform/StoredSettings.h"

namespace hollyfen {
namespace {

constexpr std::string_view LanguageSetting = "Language";
// The first entry of Languages is the fallback, so the order of that array matters.
constexpr std::string_view Fallback = Translation::Languages.front().code;

bool IsKnown(std::string_view code) {
    return std::ranges::count(Translation::Languages, code, &Translation::Language::code) > 0;
}

std::string_view CodeOf(std::string_view englishName) {
    const auto* language = std::ranges::find(Translation::Languages, englishName, &Translation::Language::englishName);
    return language != Translation::Languages.end() ? language->code : Fallback;
}

/// With `skipBroken`, a broken file is logged and the others are read all the same.
Translation::Table ReadFiles(std::string_view code, bool skipBroken) {
    Translation::Table table;
    const std::string folder = fmt::format("text/{}", code);
    for (const std::string& name : Assets::Current().ListTree(folder, ".json")) {
        const auto read = [&] {
            // Merging keeps a key that is already in the table, so of two files with the same key
            // the one listed first wins.
            table.merge(ReadJsonAsset<std::map<std::string, std::string>>(fmt::format("{}/{}.json", folder, name)));
        };
        skipBroken ? LogFailure(read) : read();
    }
    return table;
}

}  // namespace

Translation::Table Translation::ReadTable(std::string_view code) {
    return ReadFiles(code, false);
}

Translation::Translation(StoredSettings& settings, std::string_view deviceLanguage)
    : _settings(settings), _code(settings.GetString(LanguageSetting)) {
    // Covers a first run as well as a stored code that is not in Languages.
    if (!IsKnown(_code)) {
        _code = CodeOf(deviceLanguage);
    }
}

void Translation::SetLanguageCode(std::string_view code) {
    if (code == _code || !IsKnown(code)) {
        return;
    }
    // Set before the event is raised, because listeners read the new language while they are
    // called.
    _code = code;
    _settings.SetString(LanguageSetting, code);
    onLanguageChanged.Raise();
}

const NumberStyle& Translation::Numbers() const {
    const auto* language = std::ranges::find(Languages, _code, &Language::code);
    return (language != Languages.end() ? language : Languages.begin())->numbers;
}

std::string FormatGrouped(const BigInteger& amount, const NumberStyle& englishStyle) {
    const Translation& translation = Translation::Current();
    return FormatNumber(amount, "#,##0", translation.LanguageCode() == Fallback ? englishStyle : translation.Numbers());
}

std::string Translation::Text(std::string_view key) const {
    if (const std::string* text = Find(key)) {
        return *text;
    }
    if (!key.empty()) {
        Log::Warning("[Translation] There is no text for '{}'", key);
    }
    return std::string(key);
}

// The pointer stays good while other languages are loaded, since a map does not move its entries.
const std::string* Translation::Find(std::string_view key) const {
    for (const std::string& code : {_code, std::string(Fallback)}) {
        // A table is stored even if its files were broken, so they are not read again at the next
        // lookup.
        if (!_tables.contains(code)) {
            // Every text of the game passes here, so a broken file is told once and costs only its own texts.
            _tables.emplace(code, ReadFiles(code, true));
        }
        const Table& table = _tables.at(code);
        if (const auto text = table.find(key); text != table.end()) {
            return &text->second;
        }
    }
    return nullptr;
}

}  // namespace hollyfen
