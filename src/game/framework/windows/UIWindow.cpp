/*
 * Carries a window's close requests to its manager. The bar's back and close events both run
 * `Close`, which marks the window, raises `onCloseWindow` and asks the manager to remove the key;
 * `Back` goes to the manager without that event. Both need `Attach` to have run first, as it
 * supplies the manager and the key.
 */
#include "game/framework/windows/UIWindow.h"

#include <utility>

#include "core/Log.h"
#include "game/framework/windows/WindowBack.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(UIWindow);

void UIWindow::Describe(Fields& fields) {
    fields("back", back);
    fields.Method("Close", *this, &UIWindow::Close);
    fields.Method("Back", *this, &UIWindow::Back);
}

void UIWindow::Close() {
    if (!_closing && IsAlive()) {
        OnCloseRequested();
    }
}

void UIWindow::Back() {
    if (IsAlive()) {
        Windows().Back(_windowKey);
    }
}

void UIWindow::OnCreated() {
    if (!back) {
        back = GetNode().GetComponentInChildren<WindowBack>(true);
    }
    if (back) {
        back->onBackClickEvent.Add(*this, &UIWindow::Close);
        back->onCloseClickEvent.Add(*this, &UIWindow::Close);
    }
}

void UIWindow::OnCloseRequested() {
    MarkClosing();
    // A closing window ignores further taps, so nothing may keep it from going.
    LogFailure([this] { onCloseWindow.Raise(); });
    // A listener may already have had the window removed, so its life is checked again.
    if (IsAlive()) {
        Windows().Close(_windowKey);
    }
}

void UIWindow::Attach(IWindowManager& windows, std::string windowKey) {
    _windows = windows;
    _windowKey = std::move(windowKey);
}

}  // namespace hollyfen
