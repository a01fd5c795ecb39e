#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "core/async/Worker.h"
#include "game/framework/localization/SystemLanguage.h"

/// A localisation kit that reads each language from one JSON table of terms. The game's own screens use `Translate`.
namespace hollyfen::terms {

/// The terms of one language.
class LocalizationContainer : public Owner {
public:
    /// Empties the table at once, and fills it when a worker has read the JSON.
    Task<> Parse(std::string json);

    std::optional<std::string> TryGetTerm(const std::string& key) const;

    /// "_err : " and the key when there is no such term. Without arguments the placeholders stay in the text.
    std::string GetTerm(const std::string& key, std::span<const std::string> arguments = {}) const;

    SystemLanguage currentLanguage = SystemLanguage::Unknown;

private:
    std::map<std::string, std::string> _dictionary;
    Worker _parser;
};

/// Chooses, loads and remembers the language.
class LocalizationManager : public Owner {
public:
    static constexpr std::string_view PlayerPrefLanguageKey = "CurrentLanguage";

    static LocalizationManager& Instance();

    Task<> Initialize() { return ChangeLanguage(LoadSavedLanguage(), false); }

    /// Falls back to English when the language has no file, and fails when English has none either.
    Task<> ChangeLanguage(SystemLanguage language, bool useExternalStore);

    /// The device's language until one has been saved.
    static SystemLanguage LoadSavedLanguage();
    void SaveCurrentLanguage() const;

    /// The external store is the data folder, whose files come before the shipped ones. Empty when there is no file.
    static Task<std::string> LoadAsyncLocalizationFile(SystemLanguage language, bool useExternalStore);

    SystemLanguage GetCurrentLanguage() const { return _currentLocalization.currentLanguage; }
    std::string GetTerm(const std::string& key, std::span<const std::string> arguments = {}) const {
        return _currentLocalization.GetTerm(key, arguments);
    }

    Event<> onLanguageChanged;

private:
    LocalizationContainer _currentLocalization;
};

}  // namespace hollyfen::terms
