#pragma once

#include <functional>

#include "game/framework/windows/AnimatedWindow.h"
#include "game/server/saves/ProgressChoice.h"

namespace hollyfen {

class ProgressView;

/// Shows the device's save beside the server's. The start-up waits for the answer, so only a confirmed choice closes
/// it. Its argument is a `ProgressChoice`.
class ProgressChoiceWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    void Back() override {}

private:
    void OnCloseRequested() override;
    void AskToConfirm(SaveSide side);
    void Choose(SaveSide side);

    Ref<ProgressView> currentProgress;
    Ref<ProgressView> serverProgress;
    std::function<void(SaveSide)> _callback;
    bool _hasChosen = false;
};

}  // namespace hollyfen
