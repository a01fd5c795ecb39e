#pragma once

#include <string>

#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {

class WindowBack;

/// The base of every window: the component on the top node of a window's template. It comes and goes without a sound
/// or an animation; most windows are an `AnimatedWindow`.
class UIWindow : public Component {
public:
    void Describe(Fields& fields) override;

    /// Windows unpack their arguments here. It runs after `OnCreated` and before `OnStarted`.
    virtual void Init(IWindowManager& /*windows*/, const WindowArgs& /*args*/) {}

    /// Asks the window to close. A window that is already closing ignores it.
    void Close();
    /// Closes at once, without `onCloseWindow`.
    virtual void Back();
    bool IsClosing() const { return _closing; }

    template <class T>
    void CloseOnSignal() {
        Signals::Subscribe<T>(*this, &UIWindow::Close);
    }

    const std::string& WindowKey() const { return _windowKey; }

    /// Raised just before the window is removed.
    Event<> onCloseWindow;

protected:
    void OnCreated() override;

    /// What `Close` does. An override calls the base to go on closing, or does not, to refuse.
    virtual void OnCloseRequested();
    void MarkClosing() { _closing = true; }

    IWindowManager& Windows() const { return *_windows; }

    /// Unless the template names one, the first in the window.
    OptionalRef<WindowBack> back;

private:
    friend class WindowsManager;

    void Attach(IWindowManager& windows, std::string windowKey);

    Weak<IWindowManager> _windows;
    std::string _windowKey;
    bool _closing = false;
};

}  // namespace hollyfen
