/*
 * Fills the plain records from a live `PlayerInput` and lists their fields. The full record is
 * built on top of the one for the left stick, and neither carries the pause button or the right
 * stick.
 */
#include "game/framework/touchinput/InputData.h"

namespace hollyfen {

void InputButtonData::Describe(Fields& fields) {
    fields("down", down);
    fields("hold", hold);
}

void InputAxisData::Describe(Fields& fields) {
    fields("value", value);
    fields("receivingInput", receivingInput);
}

InputData InputData::From(const PlayerInput& input) {
    // This has to come first: it returns a whole record with the buttons at their defaults, and
    // would wipe any set before it.
    InputData data = LeftAxisData::From(input);
    data.firstButton = InputButtonData::From(input.firstButton);
    data.secondButton = InputButtonData::From(input.secondButton);
    data.thirdButton = InputButtonData::From(input.thirdButton);
    data.fourthButton = InputButtonData::From(input.fourthButton);
    return data;
}

void InputData::Describe(Fields& fields) {
    fields("secondButton", secondButton);
    fields("firstButton", firstButton);
    fields("thirdButton", thirdButton);
    fields("fourthButton", fourthButton);
    fields("leftHorizontal", leftHorizontal);
    fields("leftVertical", leftVertical);
}

InputData LeftAxisData::From(const PlayerInput& input) {
    // The buttons are not named here, so they keep their defaults of not down and not held.
    return {.leftHorizontal = InputAxisData::From(input.leftHorizontal),
            .leftVertical = InputAxisData::From(input.leftVertical)};
}

void LeftAxisData::Describe(Fields& fields) {
    fields("leftHorizontal", leftHorizontal);
    fields("leftVertical", leftVertical);
}

}  // namespace hollyfen
