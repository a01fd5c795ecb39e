/*
 * Binds the player's controls to default keys and controller inputs, and hands them to
 * `InputComponent`, which refreshes them in place for other code to read.
 */
#pragma once

#include <vector>

#include "game/framework/touchinput/InputComponent.h"

namespace hollyfen {

/// The controls of a game that is played with two sticks, four buttons and a pause.
class PlayerInput final : public InputComponent {
public:
    void Describe(Fields& fields) override;

    // No on-screen button is given, so touch play looks one up by the controller button.
    InputButton pause{"Escape", ControllerButtons::Options};
    InputButton firstButton{"Space", ControllerButtons::X};
    InputButton secondButton{"J", ControllerButtons::O};
    InputButton thirdButton{"K", ControllerButtons::Square};
    InputButton fourthButton{"L", ControllerButtons::Triangle};
    // The first key counts as +1 and the second as -1.
    InputAxis leftHorizontal{"D", "A", ControllerAxes::LeftStickHorizontal};
    InputAxis leftVertical{"W", "S", ControllerAxes::LeftStickVertical};
    InputAxis rightHorizontal{"Right", "Left", ControllerAxes::RightStickHorizontal};
    InputAxis rightVertical{"Up", "Down", ControllerAxes::RightStickVertical};

private:
    std::vector<InputButton*> Buttons() override {
        // A button missing from this list would never be read, so a new one has to be added here
        // too.
        return {&pause, &firstButton, &secondButton, &thirdButton, &fourthButton};
    }
    std::vector<InputAxis*> Axes() override {
        return {&leftHorizontal, &leftVertical, &rightHorizontal, &rightVertical};
    }
};

}  // namespace hollyfen
