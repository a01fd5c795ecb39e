/*
 * Adds a session popup that offers the quiz's chest window, and does nothing when the quiz has no
 * manager or the window isn't shipped.
 */
#include "game/common/SessionPopups.h"
#include "game/common/WindowsList.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/minigames/true_false/TrueFalseManager.h"

namespace hollyfen {
namespace {

/// The quiz's chest, while the quiz runs.
Task<> ShowChest() {
    auto* trueFalse = ManagersHolder::TryGetManager<TrueFalseManager>();
    if (trueFalse != nullptr && IsWindowShipped(WindowsList::TrueFalseChestWindow)) {
        co_await trueFalse->OpenChestWindowAsync();
    }
}

// The entry is a namespace-scope object, so it is constructed at start-up without being called
// from here.
const SessionPopups::Entry quizChest(SessionPopup::QuizChest, &ShowChest);

}  // namespace
}  // namespace hollyfen
