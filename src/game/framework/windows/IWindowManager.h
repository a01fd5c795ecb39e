#pragma once

#include <memory>
#include <string_view>

#include "core/async/Event.h"
#include "game/framework/ManagersHolder.h"
#include "game/framework/windows/WindowArgs.h"

namespace hollyfen {

/// Opens queued windows one after another, each as soon as the one before has closed. Once started it runs to its
/// end whether or not its creator keeps it.
class IWindowSequence {
public:
    virtual ~IWindowSequence() = default;

    virtual IWindowSequence& AddWindow(std::string_view windowKey, WindowArgs args = {}) = 0;
    virtual void Start() = 0;

    /// Raised once, when the queue is found empty.
    Event<> onSequenceCompleted;
};

/// Opens and closes windows by key, with at most one window for each.
class IWindowManager : public virtual IGameManager {
public:
    /// The key counts as open at once, and the window comes in a later frame. A key that is already open keeps its
    /// window, and the arguments are dropped.
    virtual void Open(std::string_view windowKey, WindowArgs args = {}) = 0;

    /// Removes the window at once, with no sound, animation or `onCloseWindow`.
    virtual void Close(std::string_view windowKey) = 0;
    virtual void CloseAllWindows() = 0;
    virtual bool IsOpenAnyWindow() const = 0;
    virtual bool IsOpen(std::string_view windowKey) const = 0;
    virtual void Back(std::string_view windowKey) = 0;
    virtual std::shared_ptr<IWindowSequence> CreateSequence() = 0;

    /// Closes a window that hid the main screen's interface. The interface is shown again once no key is open, unless
    /// somebody else hides or shows it before then.
    virtual void CloseAndRestoreMainUI(std::string_view windowKey) = 0;
};

}  // namespace hollyfen
