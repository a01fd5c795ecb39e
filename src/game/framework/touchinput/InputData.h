/*
 * Holds values that stay as they were when the component reads its next frame. Both `From`
 * functions for a whole player return `InputData`, so a reader handles one type whether or not the
 * buttons were filled in.
 */
#pragma once

#include <string>

#include "game/framework/touchinput/PlayerInput.h"

// Copies of a player's input, for sending.

namespace hollyfen {

struct InputButtonData {
    static InputButtonData From(const InputComponent::InputButton& button) {
        // `up` is left out, so a release shows only as `hold` turning false from one record to the
        // next.
        return {button.state.down, button.state.hold};
    }
    void Describe(Fields& fields);

    bool down = false;
    bool hold = false;
};

struct InputAxisData {
    static InputAxisData From(const InputComponent::InputAxis& axis) { return {axis.value, axis.ReceivingInput()}; }
    void Describe(Fields& fields);

    float value = 0.0F;
    bool receivingInput = false;
};

struct InputData {
    static InputData From(const PlayerInput& input);
    void Describe(Fields& fields);

    // The second button is declared before the first, so a positional initializer would fill this
    // one first.
    InputButtonData secondButton;
    InputButtonData firstButton;
    InputButtonData thirdButton;
    InputButtonData fourthButton;
    InputAxisData leftHorizontal;
    InputAxisData leftVertical;
};

struct LeftAxisData {
    /// A whole record, with only the left stick filled in.
    static InputData From(const PlayerInput& input);
    void Describe(Fields& fields);

    InputAxisData leftHorizontal;
    InputAxisData leftVertical;
};

struct UpdateInputSignal {
    std::string userName;
    InputData inputData;
};

}  // namespace hollyfen
