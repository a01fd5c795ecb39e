/*
 * Loads one language's terms and swaps them in asynchronously. ChangeLanguage fetches the JSON,
 * from the data folder first if asked, has the container parse it on a worker, then records the
 * language and raises the event. Lookups go to whatever the container holds at that moment.
 */
#include "game/framework/localization/TermLocalization.h"

#include <utility>
#include <vector>

#include "core/io/Files.h"
#include "core/records/EnumNames.h"
#include "core/records/Json.h"
#include "core/text/Format.h"
#include "engine/assets/TextAsset.h"
#include "game/framework/assets/ResourceLoadTask.h"
#include "platform/Device.h"
#include "platform/StoredSettings.h"

namespace hollyfen::terms {

Task<> LocalizationContainer::Parse(std::string json) {
    _dictionary.clear();
    // Until the worker is done the table is empty, so a term asked for meanwhile comes back as
    // "_err : " and its key. The lambda owns the JSON, so the text lives as long as the work on
    // it.
    _dictionary =
        co_await _parser.Run([json = std::move(json)] { return FromJson<std::map<std::string, std::string>>(json); });
}

std::optional<std::string> LocalizationContainer::TryGetTerm(const std::string& key) const {
    const auto term = _dictionary.find(key);
    // An empty key counts as missing even if the table has an entry for it.
    return !key.empty() && term != _dictionary.end() ? std::optional(term->second) : std::nullopt;
}

std::string LocalizationContainer::GetTerm(const std::string& key, std::span<const std::string> arguments) const {
    const auto term = TryGetTerm(key);
    if (!term) {
        return "_err : " + key;
    }
    return arguments.empty() ? *term
                             : FormatTextWith(*term, std::vector<FormatArg>(arguments.begin(), arguments.end()));
}

LocalizationManager& LocalizationManager::Instance() {
    static LocalizationManager instance;
    return instance;
}

Task<> LocalizationManager::ChangeLanguage(SystemLanguage language, bool useExternalStore) {
    // The container starts at Unknown, so the first request for a real language always loads.
    if (language == GetCurrentLanguage()) {
        co_return;
    }
    std::string json = co_await LoadAsyncLocalizationFile(language, useExternalStore);
    if (json.empty()) {
        if (language == SystemLanguage::English) {
            throw FileError("Default Localization does not exist");
        }
        // This goes one level deep at most: English loads, throws above, or is current already and
        // returns at once with nothing changed.
        co_return co_await ChangeLanguage(SystemLanguage::English, useExternalStore);
    }
    co_await _currentLocalization.Parse(std::move(json));
    // Set after the terms are in and before the event, so listeners find the new language and its
    // texts together.
    _currentLocalization.currentLanguage = language;
    onLanguageChanged.Raise();
}

SystemLanguage LocalizationManager::LoadSavedLanguage() {
    const std::string name = StoredSettings::Current().GetString(PlayerPrefLanguageKey, Device::Current().language);
    // A name that fits no language gives Afrikaans; if that has no file, ChangeLanguage goes on to
    // English.
    return ParseEnum<SystemLanguage>(name).value_or(SystemLanguage::Afrikaans);
}

void LocalizationManager::SaveCurrentLanguage() const {
    // ChangeLanguage does not save, so a choice is remembered only when the caller also calls
    // this.
    StoredSettings::Current().SetString(PlayerPrefLanguageKey, EnumName(GetCurrentLanguage()));
}

Task<std::string> LocalizationManager::LoadAsyncLocalizationFile(SystemLanguage language, bool useExternalStore) {
    const std::string path = "Localization/" + EnumName(language);
    if (useExternalStore) {
        const auto text = Files::TryRead(Device::Current().dataFolder / (path + ".txt"));
        // An empty external file counts as absent, and the shipped one is used.
        if (text && !text->empty()) {
            co_return *text;
        }
    }
    const ResourcesLoadAsyncAwaiter<TextAsset> shipped{ResourceLoadTask<TextAsset>::LoadAsync(path)};
    const auto asset = co_await shipped.GetValue();
    co_return asset ? asset->text : "";
}

}  // namespace hollyfen::terms
