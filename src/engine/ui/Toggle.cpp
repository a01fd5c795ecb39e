/*
 * Flips a flag on a click, shows one of two nodes for it, and turns off the group's previous
 * toggle when another comes on. Show does both the display and the group's bookkeeping, so
 * creation, SetIsOn and SetGroup all call it.
 */
#include "engine/ui/Toggle.h"

#include <utility>

namespace hollyfen {

HOLLYFEN_COMPONENT(ToggleGroup);
HOLLYFEN_COMPONENT(Toggle);

Toggle* ToggleGroup::ActiveToggle() const {
    // The group goes on referring to a toggle that was switched off, so its state is checked as
    // well.
    return _active && _active->IsOn() ? _active.Get() : nullptr;
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("isOn", isOn);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
    fields("group", group);
}

void Toggle::SetIsOn(bool value) {
    if (std::exchange(isOn, value) != value) {
        Show();
        onValueChanged.Raise(value);
    }
}

void Toggle::SetGroup(ToggleGroup* value) {
    group = value;
    Show();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    const bool isHeldOn = isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !isHeldOn) {
        SetIsOn(!isOn);
    }
    Button::OnPointerClick(event);
}

void Toggle::OnCreated() {
    Button::OnCreated();
    Show();
}

void Toggle::Show() {
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
    if (isOn && group) {
        // The new toggle is stored before the old one is switched off. The old one's own Show then
        // finds itself off and leaves the group alone.
        if (const auto previous = std::exchange(group->_active, *this); previous && previous.Get() != this) {
            previous->SetIsOn(false);
        }
    }
}

void ToggleGroup::Describe(Fields& fields) {
    fields("allowSwitchOff", allowSwitchOff);
}

}  // namespace hollyfen
