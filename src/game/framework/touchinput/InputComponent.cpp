/*
 * Samples the buttons and axes that a derived class lists, once per update, and leaves the results
 * in their `state` and `value`. Key presses and releases arrive as events and wait in two sets
 * until `OnUpdate` uses and empties them. A controller only tells what is held, so its edges are
 * worked out from the previous state, while an on-screen button supplies a finished state. Each
 * update is also folded into `sinceFixedStep`, which `OnFixedStep` hands over.
 */
#include "game/framework/touchinput/InputComponent.h"

#include <utility>

#include "engine/input/Input.h"

namespace hollyfen {
namespace {

/// For a source that only tells whether the button is held.
PressState Following(PressState before, bool isHeld) {
    // Held for two updates and then let go, a button gives `down` with `hold`, then `hold` alone,
    // then `up` alone.
    return {.down = isHeld && !before.hold, .hold = isHeld, .up = !isHeld && before.hold};
}

}  // namespace

void InputComponent::InputButton::Describe(Fields& fields) {
    fields("key", key);
    fields("controllerButton", controllerButton);
    fields("uiButton", uiButton);
}

void InputComponent::InputAxis::Describe(Fields& fields) {
    fields("positive", positive);
    fields("negative", negative);
    fields("controllerAxis", controllerAxis);
    fields("uiJoystickController", uiJoystickController);
}

void InputComponent::Describe(Fields& fields) {
    fields("inputType", inputType);
    fields("leftUIJoystickController", leftUIJoystickController);
    fields("rightUIJoystickController", rightUIJoystickController);
    fields("mobileButtonsController", mobileButtonsController);
}

void InputComponent::OnCreated() {
    // The handler refers to the member set itself. Keys that change while the component is
    // inactive are dropped, so they do not turn up as presses in a later update.
    const auto noteIn = [this](std::set<std::string>& keys) {
        return [this, &keys](const std::string& key) {
            if (IsActiveAndEnabled()) {
                keys.insert(key);
            }
        };
    };
    Input::Current().onKeyPressed.Add(*this, noteIn(_pressedKeys));
    Input::Current().onKeyReleased.Add(*this, noteIn(_releasedKeys));
}

void InputComponent::OnFixedStep() {
    for (InputButton* button : Buttons()) {
        // The new period starts with the hold alone. A second step before the next update
        // therefore sees the button held, but not pressed again.
        button->afterFixedStep = std::exchange(button->sinceFixedStep, {.hold = button->state.hold});
    }
}

void InputComponent::OnUpdate() {
    for (InputButton* button : Buttons()) {
        // Losing control goes through `Following`, so a button held at that moment still gives one
        // `up` before it reads as empty.
        const PressState now = _hasControl && button->enabled ? Read(*button) : Following(button->state, false);
        const PressState earlier = button->sinceFixedStep;
        button->state = now;
        // Edges add up while the hold is replaced. A tap pressed in one update and released in the
        // next, with no step between, reads as `down` and `up` without `hold`.
        button->sinceFixedStep = {earlier.down || now.down, now.hold, earlier.up || now.up};
    }
    for (InputAxis* axis : Axes()) {
        axis->value = _hasControl && axis->enabled ? Read(*axis) : 0.0F;
    }
    // Emptied only after the whole loop, since two buttons may share a key, and also without
    // control, so that old presses do not surface when it returns.
    _pressedKeys.clear();
    _releasedKeys.clear();
}

PressState InputComponent::Read(const InputButton& button) const {
    if (inputType == InputType::MouseAndKeyboard) {
        return {_pressedKeys.contains(button.key), Input::Current().IsKeyHeld(button.key),
                _releasedKeys.contains(button.key)};
    }
    if (inputType == InputType::Controller) {
        return Following(button.state, IsHeld(button.controllerButton));
    }
    const JoystickUIButton* onScreen = button.uiButton.Get();
    if (onScreen == nullptr && mobileButtonsController) {
        onScreen = mobileButtonsController->GetButton(button.controllerButton);
    }
    return onScreen != nullptr ? onScreen->State() : PressState{};
}

float InputComponent::Read(const InputAxis& axis) const {
    if (inputType == InputType::MouseAndKeyboard) {
        const Input& input = Input::Current();
        return static_cast<float>(input.IsKeyHeld(axis.positive)) - static_cast<float>(input.IsKeyHeld(axis.negative));
    }
    return inputType == InputType::Controller ? ReadAxis(axis.controllerAxis) : ReadScreenStick(axis);
}

float InputComponent::ReadScreenStick(const InputAxis& axis) const {
    using enum ControllerAxes;
    const ControllerAxes kind = axis.controllerAxis;
    // Every other kind, the d-pad and `None` included, falls to the left stick.
    const bool isRight = kind == RightStickHorizontal || kind == RightStickVertical;
    const bool isVertical = kind == LeftStickVertical || kind == RightStickVertical || kind == DpadVertical;
    const auto& sideStick = isRight ? rightUIJoystickController : leftUIJoystickController;
    const auto& stick = axis.uiJoystickController ? axis.uiJoystickController : sideStick;
    if (!stick) {
        return 0.0F;
    }
    return isVertical ? stick->GetVerticalAxis() : stick->GetHorizontalAxis();
}

}  // namespace hollyfen
