/*
 * Plays the masquerade's short tutorial as speech bubbles. StartTutorial walks through a fixed
 * table of lines, and ShowDialog puts each into its speaker's bubble. The back button's handler
 * only sets a flag, which the tutorial waits on.
 */
#include "game/events/ui/masquerade/HalloweenDialogController.h"

#include <array>

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

struct TutorialLine {
    // A translation key; ShowDialog looks it up when the line is shown.
    std::string_view key;
    // Index into both dialogObjects and texts, which therefore have to list the women in the same
    // order.
    int girl;
};
constexpr std::array<TutorialLine, 4> TutorialLines{{{"MasqueradeEvent/Tutorial1", 0},
                                                     {"MasqueradeEvent/Tutorial2", 1},
                                                     {"MasqueradeEvent/Tutorial3", 0},
                                                     {"MasqueradeEvent/Tutorial4", 1}}};

}  // namespace

HOLLYFEN_COMPONENT(HalloweenDialogController);

void HalloweenDialogController::Describe(Fields& fields) {
    fields("dialogObjects", dialogObjects);
    fields("texts", texts);
    fields("backButton", backButton);
}

void HalloweenDialogController::OnCreated() {
    backButton->onClick.Add(*this, [this] { _backClicked = true; });
    HideAll();
}

void HalloweenDialogController::ShowDialog(int girl, std::string_view key) const {
    const auto index = static_cast<std::size_t>(girl);
    for (std::size_t bubble = 0; bubble < dialogObjects.size(); ++bubble) {
        dialogObjects[bubble]->SetActive(bubble == index);
    }
    // A bubble without a label of its own still shows, with whatever the layout put in it.
    if (index < texts.size()) {
        texts[index]->SetText(Translate(key));
    }
}

Task<> HalloweenDialogController::StartTutorial() {
    for (const TutorialLine& line : TutorialLines) {
        ShowDialog(line.girl, line.key);
        // Cleared for each line, so one tap ends one line and a tap from before the tutorial skips
        // nothing.
        _backClicked = false;
        co_await WaitUntil([this] { return _backClicked; });
    }
    HideAll();
}

void HalloweenDialogController::HideAll() const {
    for (const Ref<Node>& bubble : dialogObjects) {
        bubble->SetActive(false);
    }
}

}  // namespace hollyfen
