#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/async/Task.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowArgs.h"

// Interface events that a task can wait for. None of them has a time-out.

namespace hollyfen {

class SkeletonGraphic;

/// Ends on the first signal of the type that the predicate, if there is one, accepts.
template <class T>
Task<T> WaitForSignal(std::function<bool(const T&)> predicate = nullptr) {
    Owner listener;
    const Completion<T> heard;
    Signals::Subscribe<T>(listener, [heard, predicate](const T& signal) {
        if (!predicate || predicate(signal)) {
            heard.Complete(signal);
        }
    });
    T signal = co_await heard;
    listener.EndLifetime();
    co_return signal;
}

/// Ends the next time the key closes.
Task<> WaitForWindowClosed(std::string_view windowKey);

/// Opens a window, and ends when it has closed.
Task<> ShowWindow(std::string_view windowKey, WindowArgs args = {});

/// Plays once on track 0, and ends with the animation or its replacement. An unknown name fails the task.
Task<> PlayAnimation(SkeletonGraphic& graphic, std::string name);

/// Opens a window as soon as its key is free, for callers whose arguments must not be dropped.
Task<> OpenWhenClosed(const Owner& owner, std::string windowKey, WindowArgs args);

}  // namespace hollyfen
