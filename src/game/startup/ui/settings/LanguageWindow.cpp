/*
 * Connects a list of language toggles to the translation system. Each item switches its toggle on
 * if its key is the current language, and raises onItemClicked when the toggle is turned on; the
 * window passes that key to ChangeLanguage.
 */
#include <string>

#include "engine/ui/Toggle.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/startup/SettingsSignals.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// One language of the language window.
class LanguageItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("languageKey", languageKey);
        fields("toggle", toggle);
    }

    Event<std::string> onItemClicked;

private:
    void OnActivated() override {
        toggle->onValueChanged.Add(*this, &LanguageItemView::OnValueChanged);
        // The match is exact: a key of "en" is not marked while the code is "en-US".
        toggle->SetIsOn(Translation::Current().LanguageCode() == languageKey);
    }

    void OnValueChanged(bool value) const {
        // A toggle being switched off reports here too, and must not choose its language.
        if (value) {
            onItemClicked.Raise(languageKey);
        }
    }

    std::string languageKey;
    Ref<Toggle> toggle;
};

/// Lists the game's languages; choosing one changes every text at once.
class LanguageWindow final : public AnimatedWindow {
    void OnCreated() override {
        AnimatedWindow::OnCreated();
        for (auto* item : GetNode().GetComponentsInChildren<LanguageItemView>()) {
            item->onItemClicked.Add(*this, ChangeLanguage);
        }
    }

    static void ChangeLanguage(const std::string& langCode) {
        // Set before the signal, so that listeners already read the new language.
        Translation::Current().SetLanguageCode(langCode);
        Signals::Fire<ChangeLanguageSignal>();
    }
};

}  // namespace

HOLLYFEN_COMPONENT(LanguageItemView);
HOLLYFEN_COMPONENT(LanguageWindow);

}  // namespace hollyfen
