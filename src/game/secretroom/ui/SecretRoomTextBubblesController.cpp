/*
 * Picks a random speech bubble and a random numbered phrase, shows them once, and keeps the words
 * in the current language. SetBubbleActive() stores the phrase's key and its label, Reword()
 * translates that key again on a language change, and a tutorial event hides the bubbles and bars
 * any later greeting.
 */
#include "game/secretroom/ui/SecretRoomTextBubblesController.h"

#include "core/math/Random.h"
#include "core/text/Format.h"
#include "engine/ui/Label.h"
#include "game/common/BubbleTextsConfig.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SecretRoomTextBubblesController);

void SecretRoomTextBubblesController::Describe(Fields& fields) {
    fields("bubbles", bubbles);
}

void SecretRoomTextBubblesController::OnCreated() {
    Hide();
    Signals::Subscribe<TutorialEventFiredSignal>(*this, [this] {
        _blockBubbles = true;
        Hide();
    });
    // Her greeting stays up for the whole run, through any change of language.
    Translation::Current().onLanguageChanged.Add(*this, &SecretRoomTextBubblesController::Reword);
}

void SecretRoomTextBubblesController::SetBubbleActive() {
    if (_wasShown || _blockBubbles || bubbles.empty()) {
        return;
    }
    const auto config = GetManager<ConfigManager>().TryGetConfig<BubbleTextsConfig>(BubbleTextsConfigName);
    if (!config || config->comeBackPhrasesCount < 1) {
        return;
    }
    // Set only once a usable config is found, so a call made without one leaves the greeting for a
    // later call.
    _wasShown = true;
    Label& bubble = *Random::Pick(bubbles);
    const int phrase = Random::Range(1, config->comeBackPhrasesCount + 1);
    _phraseKey = FormatText(config->comeBackPhrasesAlias, phrase);
    _speaker = &bubble;
    // Needs _speaker and _phraseKey set first, and runs before the bubble's parent is switched on,
    // so the words are ready.
    Reword();
    bubble.GetNode().Parent()->SetActive(true);
}

void SecretRoomTextBubblesController::Reword() const {
    if (_speaker != nullptr) {
        _speaker->SetText(Translate(_phraseKey));
    }
}

void SecretRoomTextBubblesController::Hide() const {
    for (const auto& bubble : bubbles) {
        bubble->GetNode().Parent()->SetActive(false);
    }
}

}  // namespace hollyfen
