/*
 * Keeps alias and text pairs in a plain list and looks them up by linear search. The manager is a
 * single shared instance that reads its table from a text asset when it is first asked for, then
 * serves texts and tells listeners of language switches. Edits change the table in memory only.
 */
#include "game/framework/localization/AliasLocalization.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/io/Files.h"
#include "core/records/Fields.h"
#include "core/records/Json.h"
#include "engine/assets/TextAsset.h"

namespace hollyfen::aliases {

void LocalizationPairInfo::Describe(Fields& fields) {
    // These names are the keys in the locale file, so renaming one cuts off the files already
    // written.
    fields("Alias", alias);
    fields("Text", text);
}

void LocalizationAliases::Describe(Fields& fields) {
    fields("_pairs", _pairs);
}

void LocalizationAliases::Add(std::string alias, std::string text) {
    _pairs.push_back({std::move(alias), std::move(text)});
}

void LocalizationAliases::Remove(const std::string& alias) {
    if (const auto pair = std::ranges::find(_pairs, alias, &LocalizationPairInfo::alias); pair != _pairs.end()) {
        // Takes out the first match alone; if the alias occurs again further on, that later entry
        // now counts.
        _pairs.erase(pair);
    }
}

bool LocalizationAliases::ContainsValue(const std::string& text) const {
    return std::ranges::count(_pairs, text, &LocalizationPairInfo::text) > 0;
}

std::optional<std::string> LocalizationAliases::Get(const std::string& alias) const {
    const auto pair = std::ranges::find(_pairs, alias, &LocalizationPairInfo::alias);
    return pair != _pairs.end() ? std::optional(pair->text) : std::nullopt;
}

void LocalizationAliases::Set(const std::string& alias, std::string text) {
    if (const auto pair = std::ranges::find(_pairs, alias, &LocalizationPairInfo::alias); pair != _pairs.end()) {
        // An existing entry keeps its place in the order.
        pair->text = std::move(text);
    } else {
        Add(alias, std::move(text));
    }
}

LocalizationManager& LocalizationManager::Instance() {
    static LocalizationManager instance;
    return instance;
}

LocalizationManager::LocalizationManager() {
    onLanguageSwitch.Add(*this,
                         [](SystemLanguage language) { Log::Info("Language switch to {}", EnumName(language)); });
    // The language is still the initial Russian here. After a switch, the new table is read only
    // when ImportLocale is called again.
    ImportLocale();
}

void LocalizationManager::SetLanguage(SystemLanguage language) {
    // The new language is stored before the event is raised, so listeners already see it in
    // Language(). Setting the current language again raises nothing.
    if (std::exchange(_language, language) != language) {
        onLanguageSwitch.Raise(language);
    }
}

bool LocalizationManager::CheckAddEnable(const std::string& alias, const std::string& text) const {
    // Texts must be unique as well as aliases, so a second alias for the same text is turned down.
    return !alias.empty() && !text.empty() && !_aliases.ContainsKey(alias) && !_aliases.ContainsValue(text);
}

bool LocalizationManager::TryAddAlias(const std::string& alias, const std::string& text) {
    const bool isAllowed = CheckAddEnable(alias, text);
    if (isAllowed) {
        _aliases.Add(alias, text);
    }
    return isAllowed;
}

void LocalizationManager::Edit(const std::string& oldAlias, const std::string& newAlias, std::string text) {
    if (oldAlias == newAlias) {
        _aliases.Set(newAlias, std::move(text));
    } else {
        // A rename moves the entry to the end: with a, b, c, renaming a to d gives b, c, d. If the
        // old alias is absent, the new one is still added.
        _aliases.Remove(oldAlias);
        _aliases.Add(newAlias, std::move(text));
    }
}

void LocalizationManager::ImportLocale() {
    const auto asset = TextAsset::Find(PathToLocaleFile());
    if (!asset) {
        Log::Error("File {} not exist ! Create new if in editor.", PathToLocaleFile());
        // The table keeps what it held before.
        return;
    }
    Log::Info("Import Locale from path {} OK!", PathToLocaleFile());
    // The whole table is replaced, so aliases added or edited since the last import are lost.
    _aliases = FromJson<LocalizationAliases>(asset->text);
}

void LocalizationManager::CreateLocaleFile() const {
    Files::Write(FullPath(), "{}");
}

std::string LocalizationManager::PathToLocaleFile() const {
    // Has neither root folder nor extension, as the asset lookup takes it; FullPath adds both for
    // writing.
    return "Localization/" + EnumName(_language);
}

}  // namespace hollyfen::aliases
