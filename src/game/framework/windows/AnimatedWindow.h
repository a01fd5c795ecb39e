#pragma once

#include "game/framework/windows/UIWindow.h"

namespace hollyfen {

class WindowAnimator;

/// A window that enters and leaves with a sound and an animation, and keeps the main screen's interface hidden
/// meanwhile. Overrides of `Describe`, `OnCreated` and `Init` call the base.
class AnimatedWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    void Back() override;

protected:
    void OnCreated() override;
    void OnCloseRequested() override;

    /// The entrance has finished. Without an animator this runs inside `Init`.
    virtual void OnAppearComplete() {}
    /// The exit has finished. The base destroys the window, whose fields stay readable until the end of the frame.
    virtual void OnClose();

    /// Leaves the main screen's interface as it is.
    bool ignoreHide = false;

private:
    void CloseKey();

    /// Unless the template names one, the first in the window.
    OptionalRef<WindowAnimator> windowAnimator;
};

}  // namespace hollyfen
