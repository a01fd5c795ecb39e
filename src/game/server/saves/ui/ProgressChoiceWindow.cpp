/*
 * Puts the two saves side by side and passes one confirmed choice back to whoever opened the
 * window. Init gives each view a tap action, a tap opens a confirmation for that side, and a yes
 * there goes through Choose to the stored callback. A no changes nothing here, so either side can
 * be tapped again. Until `_hasChosen` is set a request to close is ignored, and afterwards taps
 * are.
 */
#include "game/server/saves/ui/ProgressChoiceWindow.h"

#include <utility>

#include "core/Log.h"
#include "game/server/ServerWindows.h"
#include "game/server/saves/ui/ProgressView.h"
#include "game/server/saves/ui/SaveProcessWindow.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ProgressChoiceWindow);

void ProgressChoiceWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("currentProgress", currentProgress);
    fields("serverProgress", serverProgress);
}

void ProgressChoiceWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    const auto& choice = args.Get<ProgressChoice>(0);
    _callback = choice.onChosen;
    currentProgress->Initialize(choice.local, Guarded(*this, [this] { AskToConfirm(SaveSide::Local); }));
    serverProgress->Initialize(choice.server, Guarded(*this, [this] { AskToConfirm(SaveSide::Server); }));
}

void ProgressChoiceWindow::OnCloseRequested() {
    if (_hasChosen) {
        AnimatedWindow::OnCloseRequested();
    }
}

void ProgressChoiceWindow::AskToConfirm(SaveSide side) {
    if (_hasChosen) {
        return;
    }
    const bool isLocal = side == SaveSide::Local;
    Log::Info("Choose {} profile !", isLocal ? "local" : "server");
    const SaveProcessWindow::Callback onAnswer = Guarded(*this, [this, side](bool confirmed) {
        if (confirmed) {
            Choose(side);
        }
    });
    Windows().Open(isLocal ? WindowsList::SaveProcessWindow : WindowsList::DownloadFromServerWindow, {onAnswer});
}

void ProgressChoiceWindow::Choose(SaveSide side) {
    // The flag flips before the callback runs, so a second yes reports nothing.
    if (!std::exchange(_hasChosen, true)) {
        _callback(side);
        Close();
    }
}

}  // namespace hollyfen
