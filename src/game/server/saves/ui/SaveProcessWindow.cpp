#include "game/server/saves/ui/SaveProcessWindow.h"

#include <utility>

#include "engine/ui/Button.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SaveProcessWindow);

void SaveProcessWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("yesButton", yesButton);
    fields("noButton", noButton);
}

void SaveProcessWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    _callback = args.GetOr<Callback>(0);
    yesButton->onClick.Add(*this, [this] { Answer(true); });
    noButton->onClick.Add(*this, [this] { Answer(false); });
}

void SaveProcessWindow::Answer(bool confirmed) {
    // The buttons are still there while the window leaves, and only the first answer counts.
    if (const Callback callback = std::exchange(_callback, nullptr)) {
        callback(confirmed);
    }
    Close();
}

}  // namespace hollyfen
