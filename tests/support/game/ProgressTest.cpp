/*
 * Replaces real windows with blank ones that keep their opening arguments, so that a test of
 * rewards can check what would have been shown. Call `StubWindows` before the rule opens a window,
 * then `AwaitWindow`.
 */
#include "support/game/ProgressTest.h"

#include "game/framework/windows/UIWindow.h"

namespace hollyfen {
namespace {

class StubWindow final : public UIWindow {
public:
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        UIWindow::Init(windows, args);
        arguments = args;
    }

    WindowArgs arguments;
};

HOLLYFEN_COMPONENT(StubWindow);

}  // namespace

void ProgressTest::StubWindows(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        DefineWindow(key, "<StubWindow/>");
    }
}

// A window that stays closed for 5 s is noted as a failure without ending the test, and empty
// arguments come back.
WindowArgs ProgressTest::AwaitWindow(std::string_view key) {
    EXPECT_TRUE(StepUntil([&] { return windows.IsOpen(key); }, 5s)) << key << " never opened";
    StepFrames(2);
    for (const StubWindow* window : root.GetComponentsInChildren<StubWindow>()) {
        if (window->WindowKey() == key) {
            return window->arguments;
        }
    }
    return {};
}

void ProgressTest::CompleteLocations(int count) const {
    for (int i = 0; i < count; ++i) {
        Signals::Fire(LocationCompletedSignal{});
    }
}

}  // namespace hollyfen
