/*
 * Mirrors the mute state of sound and music in two flags and turns button clicks into signals.
 * OnCreated reads the AudioManager once; after that a click flips a flag, redraws the icons and
 * fires signals, so the window does not write to the manager itself. The language label follows
 * Translation through its change event and takes its text from the window's own table.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/AudioManager.h"
#include "game/framework/sound/SoundSignals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/startup/SettingsSignals.h"
#include "game/startup/StartupWindows.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Switches sound and music, and leads to the language and support windows.
class SettingsWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("soundButton", soundButton);
        fields("soundOnIcon", soundOnIcon);
        fields("soundOffIcon", soundOffIcon);
        fields("musicButton", musicButton);
        fields("musicOnIcon", musicOnIcon);
        fields("musicOffIcon", musicOffIcon);
        fields("supportButton", supportButton);
        fields("languageButton", languageButton);
        fields("languageText", languageText);
        fields("languageTexts", languageTexts);
    }

private:
    // One row of the table that maps a language code to the label text for it.
    struct LanguageText {
        void Describe(Fields& fields) {
            fields("langCode", langCode);
            fields("text", text);
        }

        std::string langCode;
        std::string text;
    };

    void OnCreated() override {
        AnimatedWindow::OnCreated();
        soundButton->onClick.Add(*this, &SettingsWindow::OnSoundClicked);
        musicButton->onClick.Add(*this, &SettingsWindow::OnMusicClicked);
        supportButton->onClick.Add(*this, &SettingsWindow::OnSupportClicked);
        languageButton->onClick.Add(*this, [this] { Windows().Open(WindowsList::LanguageWindow); });
        Translation::Current().onLanguageChanged.Add(*this, &SettingsWindow::SetLanguageText);
        // The manager tells whether a channel is muted while the flags tell whether it is on,
        // hence the negation. With no manager both flags keep their default of true.
        if (const GameManagerReference<AudioManager> audio; audio) {
            _soundEnabled = !audio->FxMute();
            _musicEnabled = !audio->BgMusicMute();
        }
        SetLanguageText();
        SetIcons();
    }

    void OnSoundClicked() { Flip<MuteFxMusicSignal, MuteSoundSettingsSignal>(_soundEnabled); }
    void OnMusicClicked() { Flip<MuteBackgroundMusicSignal, MuteMusicSettingsSignal>(_musicEnabled); }

    // MuteSignal goes out on every flip and carries the new mute state; MutedSignal goes out only
    // when the flip turns the channel off. With enabled at true, one click sends MuteSignal{true}
    // and MutedSignal, and the next sends MuteSignal{false} alone.
    template <class MuteSignal, class MutedSignal>
    void Flip(bool& enabled) {
        enabled = !enabled;
        SetIcons();
        Signals::Fire(MuteSignal{!enabled});
        if (!enabled) {
            Signals::Fire<MutedSignal>();
        }
    }

    void OnSupportClicked() const {
        Windows().Open(WindowsList::SupportWindow);
        Signals::Fire<SupportSettingsSignal>();
    }

    // A language with no row gives an empty label, which also clears the text of the language
    // before.
    void SetLanguageText() const {
        const auto found =
            std::ranges::find(languageTexts, Translation::Current().LanguageCode(), &LanguageText::langCode);
        languageText->SetText(found != languageTexts.end() ? found->text : "");
    }

    // Shows one icon of each pair and hides the other, so it can be called whichever flag has
    // changed.
    void SetIcons() const {
        soundOnIcon->SetActive(_soundEnabled);
        soundOffIcon->SetActive(!_soundEnabled);
        musicOnIcon->SetActive(_musicEnabled);
        musicOffIcon->SetActive(!_musicEnabled);
    }

    Ref<Button> soundButton;
    Ref<Node> soundOnIcon;
    Ref<Node> soundOffIcon;
    Ref<Button> musicButton;
    Ref<Node> musicOnIcon;
    Ref<Node> musicOffIcon;
    Ref<Button> supportButton;
    Ref<Button> languageButton;
    Ref<Label> languageText;
    std::vector<LanguageText> languageTexts;
    bool _soundEnabled = true;
    bool _musicEnabled = true;
};

}  // namespace

HOLLYFEN_COMPONENT(SettingsWindow);

}  // namespace hollyfen
