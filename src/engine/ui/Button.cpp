/*
 * Folds four flags (interactable, hovered, pressed, selected) into one `ButtonState`. The setters
 * and all pointer handlers but the click change a flag, then call `UpdateState`, which derives the
 * state afresh and reports it only when it has changed.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace hollyfen {

HOLLYFEN_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("onClick", onClick);
}

void Button::SetInteractable(bool value) {
    interactable = value;
    UpdateState();
}

void Button::SetSelected(bool selected) {
    _selected = selected;
    UpdateState();
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    _hovered = true;
    UpdateState();
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    _hovered = false;
    UpdateState();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    _pressed = true;
    UpdateState();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
    UpdateState();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) {
        onClick.Raise();
    }
}

// Drops hover and press, so that a button switched off under the pointer does not come back
// highlighted; the selection stays.
void Button::OnDeactivated() {
    _hovered = false;
    _pressed = false;
    UpdateState();
}

// The first match wins: disabled hides all else, and a held press outranks selection, which
// outranks hover.
ButtonState Button::CurrentState() const {
    if (!interactable) {
        return ButtonState::Disabled;
    }
    // A press that has slid off the button would not click it, and no longer looks pressed.
    if (_pressed && _hovered) {
        return ButtonState::Pressed;
    }
    if (_selected) {
        return ButtonState::Selected;
    }
    return _hovered ? ButtonState::Highlighted : ButtonState::Normal;
}

void Button::UpdateState() {
    // The new state is stored before listeners run, so `State()` already agrees with what they are
    // told.
    if (const ButtonState state = CurrentState(); std::exchange(_state, state) != state) {
        OnStateChanged(state);
    }
}

}  // namespace hollyfen
