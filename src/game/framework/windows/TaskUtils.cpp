/*
 * Turns the closing of windows and the end of animations into tasks that can be awaited.
 */
#include "game/framework/windows/TaskUtils.h"

#include <utility>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {

Task<> WaitForWindowClosed(std::string_view windowKey) {
    // The predicate owns a copy of the key, because the caller's text may be gone before the
    // signal comes.
    co_await WaitForSignal<WindowClosedSignal>(
        [key = std::string(windowKey)](const WindowClosedSignal& signal) { return signal.windowKey == key; });
}

Task<> ShowWindow(std::string_view windowKey, WindowArgs args) {
    auto& windows = GetManager<IWindowManager>();
    // The wait is created before the window is opened, so that it cannot miss the closing.
    Task<> closed = WaitForWindowClosed(windowKey);
    windows.Open(windowKey, std::move(args));
    co_await std::move(closed);
}

Task<> PlayAnimation(SkeletonGraphic& graphic, std::string name) {
    co_await graphic.Play(name);
}

Task<> OpenWhenClosed(const Owner& /*owner*/, std::string windowKey, WindowArgs args) {
    // Checked again after each wait: another listener may have reopened the key, and `Open` would
    // then drop these arguments.
    while (GetManager<IWindowManager>().IsOpen(windowKey)) {
        co_await WaitForWindowClosed(windowKey);
    }
    GetManager<IWindowManager>().Open(windowKey, std::move(args));
}

}  // namespace hollyfen
