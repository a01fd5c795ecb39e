/*
 * Slides a side panel in and out, together with a fading backdrop, and fills it with entries made
 * from a template. The menu button, the backdrop, the Escape key and each entry's tap all go
 * through SetOpen, which keeps _open and the single running _sequence in step.
 * CheckIconsVisibility switches what belongs to the open or the shut state. _blocker, set by
 * signals, refuses opening but never closing.
 */
#include "game/startup/ui/mainscreen/UIMenuController.h"

#include <utility>

#include "core/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"
#include "game/startup/ui/mainscreen/MenuOptionView.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(UIMenuController);

void UIMenuController::Describe(Fields& fields) {
    fields("back", back);
    fields("optionViewTemplate", optionViewTemplate);
    fields("content", content);
    fields("menuButton", menuButton);
    fields("menuIcon", menuIcon);
    fields("normalIcon", normalIcon);
    fields("activeIcon", activeIcon);
    fields("notification", notification);
    fields("duration", duration);
    fields("delay", delay);
    fields("moveEase", moveEase);
    fields("fadeDuration", fadeDuration);
    fields("fadeEase", fadeEase);
    fields("fadeEndValue", fadeEndValue);
    fields("fadeStartValue", fadeStartValue);
}

void UIMenuController::OnCreated() {
    // Starts shut, half the panel's width to one side of its anchor; SetOpen mirrors the sign to
    // open. A panel 400 wide rests at 200 and opens to -200, moving by exactly its own width.
    GetNode().SetPosition({AbsolutePosition(), GetNode().Position().y});
    menuButton->onClick.Add(*this, [this] { SetOpen(!_open); });
    back->onClick.Add(*this, &UIMenuController::Hide);
    back->GetNode().SetAlpha(fadeStartValue);
    CheckIconsVisibility(false);
    Signals::Subscribe<BlockInteractableButtonsSignal>(
        *this, [this](const BlockInteractableButtonsSignal& signal) { _blocker = signal.value; });
    Signals::Subscribe<SlotAnimationStateSignal>(
        *this, [this](const SlotAnimationStateSignal& signal) { _blocker = signal.playing; });
    Input::Current().onKeyPressed.Add(*this, &UIMenuController::OnKeyPressed);
}

Task<> UIMenuController::OnKeyPressed(std::string key) {
    // The back key closes the menu as a tap beside it would, and so not while a window or the tutorial covers it.
    const Rect beside = back->GetNode().WorldRect();
    // The middle of the part of the backdrop that the panel leaves free: with a backdrop 1000 wide
    // starting at 0 and a panel of 400, x is 300, the centre of the first 600.
    const Vec2 point{beside.min.x + (beside.Width() - GetNode().WorldRect().Width()) / 2.0F, beside.Center().y};
    if (key == "Escape" && _open && back->IsInteractable() &&
        Input::Current().PointerTargetAt(point) == &back->GetNode()) {
        // What lies below must not hear this very key press.
        co_await NextFrame();
        // If the menu was shut during the awaited frame, this does nothing, as SetOpen ignores a
        // state it already has.
        Hide();
    }
}

MenuOptionView& UIMenuController::AddOption(std::string text, Sprite icon, Action callback,
                                            const Prefab& notificationIcon) {
    auto& option = optionViewTemplate.Instantiate<MenuOptionView>(*content);
    // Keeps what follows the last slash: "Menu/Help" gives "HelpOption". Without a slash, npos + 1
    // wraps to 0 and the whole text is used. It has to come before text is moved from below.
    option.GetNode().SetName(text.substr(text.rfind('/') + 1) + "Option");
    option.SetIcon(icon);
    option.SetText(std::move(text));
    option.AddListener(std::move(callback));
    option.SetNotificationIcon(notificationIcon);
    // Added after the caller's callback, so that the entry's action comes first.
    option.AddListener(Guarded(*this, [this] { Hide(); }));
    return option;
}

void UIMenuController::SetInteractable(bool isInteractable) const {
    menuButton->SetInteractable(isInteractable);
    // A grey button calls for nothing: its letter's badge waits until it can be pressed.
    if (notification) {
        notification->SetActive(isInteractable && !_open);
    }
}

void UIMenuController::SetOpen(bool open) {
    if (open == _open || (open && _blocker)) {
        return;
    }
    // Changed before the slide begins, so a second tap on the button during the slide reverses it.
    _open = open;
    _sequence.Kill();
    const float target = open ? -AbsolutePosition() : AbsolutePosition();
    _sequence =
        Sequence(*this)
            .AppendInterval(delay)
            .Append(Tween::MoveX(*this, target, duration).SetEase(moveEase))
            .Join(Tween::Fade(back->GetNode(), open ? fadeEndValue : fadeStartValue, fadeDuration).SetEase(fadeEase))
            .OnComplete([this] { CheckIconsVisibility(_open); });
    // Opening shows the backdrop and the entries before the slide, or an empty panel would come
    // in. Closing leaves them to the completion callback, so they stay visible until the panel is
    // out.
    if (open) {
        CheckIconsVisibility(true);
    }
}

void UIMenuController::CheckIconsVisibility(bool open) const {
    menuIcon->SetSprite(open ? activeIcon : normalIcon);
    back->SetActive(open);
    content->SetActive(open);
    if (notification) {
        notification->SetActive(!open);
    }
}

}  // namespace hollyfen
