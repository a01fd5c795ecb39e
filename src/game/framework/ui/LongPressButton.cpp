/*
 * Runs a timer against the finger: a press starts it, and release, exit or deactivation cancels
 * it. If the timer ends first, _handled swallows the click.
 */
#include "game/framework/ui/LongPressButton.h"

#include "core/async/Wait.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LongPressButton);

void LongPressButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // Cleared at the next press, not on release, so that the click ending a long press still finds
    // it set.
    _handled = false;
    _press = TimePress();
}

void LongPressButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    _press.Cancel();
}

void LongPressButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    _press.Cancel();
}

void LongPressButton::OnPointerClick(const PointerEvent& event) {
    if (!_handled) {
        Button::OnPointerClick(event);
    }
}

void LongPressButton::OnDeactivated() {
    Button::OnDeactivated();
    _press.Cancel();
}

Task<> LongPressButton::TimePress() {
    co_await DelayRealTime(LongPressDuration);
    _handled = true;
    onLongPress.Raise();
}

}  // namespace hollyfen
