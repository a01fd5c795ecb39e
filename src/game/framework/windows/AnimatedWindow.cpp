/*
 * Takes a window from entrance to exit. `Init` starts the sound and the animator and signals the
 * main interface to hide; `OnCloseRequested` lets the animator finish before `OnClose` tells the
 * listeners and closes the key. `Back` goes straight to closing the key, with no sound, animation
 * or `onCloseWindow`.
 */
#include "game/framework/windows/AnimatedWindow.h"

#include "core/Log.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/assets/DefaultResources.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/windows/WindowAnimators.h"
#include "game/framework/windows/WindowBack.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(AnimatedWindow);

void AnimatedWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("windowAnimator", windowAnimator);
    fields("ignoreHide", ignoreHide);
}

void AnimatedWindow::OnCreated() {
    UIWindow::OnCreated();
    if (!windowAnimator) {
        windowAnimator = GetNode().GetComponentInChildren<WindowAnimator>(true);
    }
}

void AnimatedWindow::Init(IWindowManager& /*windows*/, const WindowArgs& /*args*/) {
    AudioCommands::Play(back && back->openClip ? back->openClip : DefaultResources::Instance().openWindowAudioClip);
    if (windowAnimator) {
        windowAnimator->Appear(Guarded(*this, [this] { OnAppearComplete(); }));
    } else {
        OnAppearComplete();
    }
    // A window that has closed itself already must not leave the main screen hidden.
    if (!ignoreHide && IsAlive()) {
        Signals::Fire(HideMainUISignal{true});
    }
}

void AnimatedWindow::Back() {
    CloseKey();
}

void AnimatedWindow::OnCloseRequested() {
    MarkClosing();
    AudioCommands::Play(back && back->closeClip ? back->closeClip : DefaultResources::Instance().closeWindowAudioClip);
    if (windowAnimator) {
        windowAnimator->Disappear(Guarded(*this, [this] { OnClose(); }));
    } else {
        OnClose();
    }
}

void AnimatedWindow::OnClose() {
    // Listeners hear of the closing while the key is still held. One of them may close the window
    // itself, which `CloseKey` then notices.
    LogFailure([this] { onCloseWindow.Raise(); });
    CloseKey();
}

void AnimatedWindow::CloseKey() {
    // `Back` or a listener may have closed this window already. A key can be opened again, so
    // closing it twice could take down a newer window.
    if (!IsAlive()) {
        return;
    }
    if (ignoreHide) {
        Windows().Close(WindowKey());
    } else {
        Windows().CloseAndRestoreMainUI(WindowKey());
    }
}

}  // namespace hollyfen
