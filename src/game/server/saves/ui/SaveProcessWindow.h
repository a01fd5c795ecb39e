#pragma once

#include <functional>

#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Button;

/// Asks the player to confirm which save to keep. It serves "SaveProcessWindow" and "DownloadFromServerWindow".
class SaveProcessWindow final : public AnimatedWindow {
public:
    /// The window's one argument.
    using Callback = std::function<void(bool confirmed)>;

    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;

private:
    void Answer(bool confirmed);

    Ref<Button> yesButton;
    Ref<Button> noButton;
    Callback _callback;
};

}  // namespace hollyfen
