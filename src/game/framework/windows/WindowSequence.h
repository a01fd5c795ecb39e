/*
 * Declares a queue of windows that advances on the close signal of the window it last opened.
 * Closes before `Start` match nothing, as no current key is set yet.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/framework/FrameworkSignals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {

/// The chain of windows behind `IWindowManager::CreateSequence`. Its life ends when it completes.
class WindowSequence final : public IWindowSequence, public Owner, public std::enable_shared_from_this<WindowSequence> {
public:
    explicit WindowSequence(IWindowManager& windows);

    IWindowSequence& AddWindow(std::string_view windowKey, WindowArgs args) override;
    void Start() override { ShowNext(); }

    // False before `Start` too, so the manager may drop a sequence that was never started once
    // nobody else holds it.
    bool IsRunning() const { return IsAlive() && _currentWindow; }

private:
    void OnWindowClosed(const WindowClosedSignal& signal);
    void ShowNext();

    IWindowManager& _windows;
    std::deque<std::pair<std::string, WindowArgs>> _queue;
    std::optional<std::string> _currentWindow;
};

}  // namespace hollyfen
