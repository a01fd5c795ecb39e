/*
 * Fills a label from the term table when it starts and again whenever the language changes,
 * resolving the arguments first if they are keys too.
 */
#include "game/framework/localization/LocalizableText.h"

#include <utility>

#include "game/framework/localization/TermLocalization.h"

namespace hollyfen::terms {

HOLLYFEN_COMPONENT(LocalizableText);

void LocalizableText::Describe(Fields& fields) {
    // The base call keeps the label's own fields among those described.
    Label::Describe(fields);
    fields("componentType", componentType);
    fields("alias", alias);
    fields("isArgumentsAlias", isArgumentsAlias);
    fields("arguments", arguments);
}

void LocalizableText::SetAlias(std::string key, bool updateNow) {
    alias = std::move(key);
    // Without an update the old text stays on screen until the next UpdateTextValue or language
    // change.
    if (updateNow) {
        UpdateTextValue();
    }
}

void LocalizableText::UpdateTextValue() {
    if (componentType == ComponentType::Default) {
        return;
    }
    const LocalizationManager& manager = LocalizationManager::Instance();
    // A copy is translated, so the member keeps its keys and can be looked up again in the next
    // language.
    std::vector<std::string> values = arguments;
    if (isArgumentsAlias) {
        for (std::string& value : values) {
            value = manager.GetTerm(value);
        }
    }
    SetText(manager.GetTerm(alias, values));
}

void LocalizableText::OnStarted() {
    UpdateTextValue();
    LocalizationManager::Instance().onLanguageChanged.Add(*this, &LocalizableText::UpdateTextValue);
}

}  // namespace hollyfen::terms
