/*
 * Drives the label on the same node in one of two modes, plain text or alias. Setting either one
 * switches the mode, and a language switch refreshes the label only in alias mode.
 */
#include "game/framework/localization/AliasText.h"

#include <utility>

#include "engine/ui/Label.h"
#include "game/framework/localization/AliasLocalization.h"

namespace hollyfen::aliases {

using AliasText = LocalizedText;
HOLLYFEN_COMPONENT(AliasText);

void LocalizedText::Describe(Fields& fields) {
    fields("txtType", txtType);
    fields("alias", alias);
}

void LocalizedText::SetAlias(std::string value) {
    alias = std::move(value);
    // Must come before ShowAlias, which does nothing while the type is Simple.
    txtType = TextType::Localized;
    ShowAlias();
}

const std::string& LocalizedText::Text() const {
    return GetNode().Require<Label>().Text();
}

void LocalizedText::SetText(std::string text) {
    // Leaving the alias mode keeps the next language switch from overwriting this text. The alias
    // itself stays stored.
    txtType = TextType::Simple;
    GetNode().Require<Label>().SetText(std::move(text));
}

void LocalizedText::OnCreated() {
    LocalizationManager::Instance().onLanguageSwitch.Add(*this, &LocalizedText::ShowAlias);
}

void LocalizedText::ShowAlias() const {
    if (txtType == TextType::Localized) {
        GetNode().Require<Label>().SetText(LocalizationManager::Instance().GetText(alias));
    }
}

}  // namespace hollyfen::aliases
