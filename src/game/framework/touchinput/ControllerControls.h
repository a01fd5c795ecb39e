#pragma once

namespace hollyfen {

enum class ControllerButtons {
    None,
    Square,
    X,
    O,
    Triangle,
    LB1,
    RB1,
    LB2,
    RB2,
    Share,
    Options,
    LeftStick,
    RightStick,
    PS,
    TouchPad
};

enum class ControllerAxes {
    None,
    LeftStickHorizontal,
    LeftStickVertical,
    DpadHorizontal,
    DpadVertical,
    RightStickHorizontal,
    RightStickVertical,
    LeftTrigger,
    RightTrigger,
};

bool IsHeld(ControllerButtons button);

/// From -1 to 1, rising to the right and upwards. A stick that is nearly at rest reads 0.
float ReadAxis(ControllerAxes axis);

}  // namespace hollyfen
