#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async/Event.h"
#include "game/framework/localization/SystemLanguage.h"

namespace hollyfen {
class Fields;
}

/// A localisation kit around an editable table of aliases. The game's own screens use `Translate`.
namespace hollyfen::aliases {

struct LocalizationPairInfo {
    void Describe(Fields& fields);

    std::string alias;
    std::string text;
};

/// Texts by alias, in the order added. An alias may occur twice; the first counts.
class LocalizationAliases {
public:
    void Describe(Fields& fields);

    void Add(std::string alias, std::string text);
    void Remove(const std::string& alias);
    bool ContainsKey(const std::string& alias) const { return Get(alias).has_value(); }
    bool ContainsValue(const std::string& text) const;
    std::optional<std::string> Get(const std::string& alias) const;
    /// Adds the alias when it is new.
    void Set(const std::string& alias, std::string text);

    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

private:
    std::vector<LocalizationPairInfo> _pairs;
};

/// Holds the alias table and the language. Switching the language does not read the table again.
class LocalizationManager : public Owner {
public:
    static LocalizationManager& Instance();

    LocalizationManager();

    SystemLanguage Language() const { return _language; }
    void SetLanguage(SystemLanguage language);

    const LocalizationAliases& Aliases() const { return _aliases; }

    /// "error_" and the alias when there is no such alias.
    std::string GetText(const std::string& alias) const { return TryGetText(alias).value_or("error_" + alias); }
    std::optional<std::string> TryGetText(const std::string& alias) const { return _aliases.Get(alias); }

    /// Whether both are given, and neither is in the table yet.
    bool CheckAddEnable(const std::string& alias, const std::string& text) const;
    bool TryAddAlias(const std::string& alias, const std::string& text);
    void Edit(const std::string& oldAlias, const std::string& newAlias, std::string text);

    void ImportLocale();

    /// For authors: starts an empty table for the language in the working copy.
    void CreateLocaleFile() const;

    std::string PathToLocaleFile() const;
    std::string FullPath() const { return "Assets/Resources/" + PathToLocaleFile() + ".txt"; }

    Event<SystemLanguage> onLanguageSwitch;

private:
    SystemLanguage _language = SystemLanguage::Russian;
    LocalizationAliases _aliases;
};

}  // namespace hollyfen::aliases
