/*
 * Ties a repeating call to the button's state, starting it on entry to Pressed.
 */
#include "game/framework/ui/RepeatButton.h"

#include "core/async/Wait.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(RepeatButton);

void RepeatButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("repeatingInterval", repeatingInterval);
    fields("repeatingDelayTime", repeatingDelayTime);
    fields("onHoldClick", onHoldClick);
}

void RepeatButton::OnStateChanged(ButtonState state) {
    Button::OnStateChanged(state);
    // Every change of state ends the running repetition first, so a new press never leaves two
    // going.
    _repetition.Cancel();
    if (state == ButtonState::Pressed) {
        _repetition = CallRepeatedly(*this, repeatingDelayTime, repeatingInterval, [this] { onHoldClick.Raise(); });
    }
}

}  // namespace hollyfen
