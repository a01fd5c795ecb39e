/*
 * Opens queued windows one after another. The close of the current window opens the next, and when
 * the queue is empty it ends the sequence and raises `onSequenceCompleted`.
 */
#include "game/framework/windows/WindowSequence.h"

#include "game/framework/Signals.h"

namespace hollyfen {

WindowSequence::WindowSequence(IWindowManager& windows) : _windows(windows) {
    Signals::Subscribe<WindowClosedSignal>(*this, &WindowSequence::OnWindowClosed);
}

IWindowSequence& WindowSequence::AddWindow(std::string_view windowKey, WindowArgs args) {
    _queue.emplace_back(windowKey, std::move(args));
    return *this;
}

void WindowSequence::OnWindowClosed(const WindowClosedSignal& signal) {
    if (signal.windowKey == _currentWindow) {
        ShowNext();
    }
}

void WindowSequence::ShowNext() {
    if (!IsAlive()) {
        return;
    }
    if (_queue.empty()) {
        // A listener may make the manager drop its finished sequences.
        const auto self = shared_from_this();
        EndLifetime();
        onSequenceCompleted.Raise();
        return;
    }
    auto [windowKey, args] = std::move(_queue.front());
    _queue.pop_front();
    // The manager forgets a key before it announces the close, so the same key queued twice in a
    // row opens twice.
    _currentWindow = windowKey;
    _windows.Open(windowKey, std::move(args));
}

}  // namespace hollyfen
