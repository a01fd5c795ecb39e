#include "engine/ui/Button.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

/// A notice with a retry button. However it is closed, it runs the action that it was opened with.
class RetryConnectionWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("retryButton", retryButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _callback = args.GetOr<Action>(0);
        retryButton->onClick.Add(*this, &UIWindow::Close);
    }

private:
    void OnCloseRequested() override {
        RunIfSet(_callback);
        AnimatedWindow::OnCloseRequested();
    }

    Ref<Button> retryButton;
    Action _callback;
};

}  // namespace

HOLLYFEN_COMPONENT(RetryConnectionWindow);

}  // namespace hollyfen
