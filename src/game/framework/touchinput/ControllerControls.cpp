/*
 * Answers what the current controller is doing, by turning each enumerator into the name the
 * engine knows it by and asking `Controller::Current()` at the moment of the call. Nothing is kept
 * between calls, so a caller that needs presses and releases has to compare successive answers
 * itself. The triggers join the two functions: as buttons they are read through `ReadAxis`.
 */
#include "game/framework/touchinput/ControllerControls.h"

#include <cmath>

#include "engine/input/Controller.h"

namespace hollyfen {
namespace {

constexpr float DeadZone = 0.15F;
// The comparison is strict, so a trigger pulled to exactly 0.5 still counts as let go.
constexpr float TriggerPressed = 0.5F;

bool Held(const char* button) {
    return Controller::Current().IsHeld(button);
}

float Analogue(const char* axis) {
    const float value = Controller::Current().Axis(axis);
    // Small values are cut off and the rest is not rescaled: 0.14 becomes 0, while 0.15 passes
    // unchanged.
    return std::abs(value) < DeadZone ? 0.0F : value;
}

float Digital(const char* positive, const char* negative) {
    // Opposite directions held together cancel out, 1 - 1 = 0.
    return static_cast<float>(Held(positive)) - static_cast<float>(Held(negative));
}

}  // namespace

bool IsHeld(ControllerButtons button) {
    using enum ControllerButtons;
    switch (button) {
        case None:
            break;
        case Square:
            return Held("x");
        case X:
            return Held("a");
        case O:
            return Held("b");
        case Triangle:
            return Held("y");
        case LB1:
            return Held("leftshoulder");
        case RB1:
            return Held("rightshoulder");
        case LB2:
            return ReadAxis(ControllerAxes::LeftTrigger) > TriggerPressed;
        case RB2:
            return ReadAxis(ControllerAxes::RightTrigger) > TriggerPressed;
        case Share:
            return Held("back");
        case Options:
            return Held("start");
        case LeftStick:
            return Held("leftstick");
        case RightStick:
            return Held("rightstick");
        case PS:
            return Held("guide");
        case TouchPad:
            return Held("touchpad");
    }
    return false;
}

float ReadAxis(ControllerAxes axis) {
    using enum ControllerAxes;
    switch (axis) {
        case None:
            break;
        case LeftStickHorizontal:
            return Analogue("leftx");
        case LeftStickVertical:
            // A raw -0.8 comes out as 0.8, which keeps upwards positive. At rest this may give
            // -0.0, which still compares equal to 0.
            return -Analogue("lefty");
        case DpadHorizontal:
            return Digital("dpright", "dpleft");
        case DpadVertical:
            return Digital("dpup", "dpdown");
        case RightStickHorizontal:
            return Analogue("rightx");
        case RightStickVertical:
            return -Analogue("righty");
        case LeftTrigger:
            return Analogue("lefttrigger");
        case RightTrigger:
            return Analogue("righttrigger");
    }
    return 0.0F;
}

}  // namespace hollyfen
