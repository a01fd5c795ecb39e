/*
 * Turns touches into the button states and stick directions that `InputComponent` polls. A button
 * changes in its pointer handlers and loses its edges in the late update, so they have to be read
 * before that. A stick keeps the knob's offset from its base, which a drag sets and a release
 * clears.
 */
#include "game/framework/touchinput/ScreenControls.h"

#include <algorithm>

#include "core/Log.h"
#include "core/text/Format.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(JoystickUIButton);
HOLLYFEN_COMPONENT(MobileButtonsController);
HOLLYFEN_COMPONENT(MobileJoystickController);

std::string JoystickUIButton::ToString() const {
    return FormatText("Down = {0} ; Hold = {1} ; Up = {2}", _state.down, _state.hold, _state.up);
}

void JoystickUIButton::Change(PressState state) {
    // Stored before logging, because `ToString` reads the member.
    _state = state;
    Log::Info("{} : {}", GetNode().Name(), ToString());
}

void MobileButtonsController::ScreenUIButton::Describe(Fields& fields) {
    fields("controllerButton", controllerButton);
    fields("button", button);
}

JoystickUIButton* MobileButtonsController::GetButton(ControllerButtons controllerButton) const {
    // The first entry wins if two name the same controller button.
    const auto found = std::ranges::find(screenButtons, controllerButton, &ScreenUIButton::controllerButton);
    return found != screenButtons.end() ? found->button.Get() : nullptr;
}

void MobileJoystickController::Describe(Fields& fields) {
    fields("isAlwaysVisible", isAlwaysVisible);
    fields("background", background);
    fields("directionButton", directionButton);
}

void MobileJoystickController::OnCreated() {
    // Measured once, from the width: a base 200 wide gives a limit of 100.
    _dragRadius = background->Size().x / 2.0F;
    // Both resting places have to be noted before a touch moves anything, as `OnPointerUp` puts
    // the base and the knob back there.
    _defaultJoystickPosition = background->Position();
    _defaultDirectionButtonPosition = directionButton->Position();
    background->SetActive(isAlwaysVisible);
}

void MobileJoystickController::OnPointerDown(const PointerEvent& event) {
    // The base moves to the finger first, since `OnDrag` measures from it.
    background->SetWorldPosition(event.position);
    background->SetActive(isAlwaysVisible || !background->IsActive());
}

void MobileJoystickController::OnDrag(const PointerEvent& event) {
    _currentPosition = (event.position - background->WorldPosition()).ClampedTo(_dragRadius);
    directionButton->SetWorldPosition(background->ToWorld(_currentPosition));
}

void MobileJoystickController::OnPointerUp(const PointerEvent& /*event*/) {
    background->SetPosition(_defaultJoystickPosition);
    directionButton->SetPosition(_defaultDirectionButtonPosition);
    // Without this the axis getters would go on reporting the last drag.
    _currentPosition = {};
    background->SetActive(isAlwaysVisible);
}

void MobileButtonsController::Describe(Fields& fields) {
    fields("screenButtons", screenButtons);
}

}  // namespace hollyfen
