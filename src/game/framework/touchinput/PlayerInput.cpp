/*
 * Registers the component and describes its fields, those of `InputComponent` first and then its
 * own five buttons and four axes, each under the name of its member.
 */
#include "game/framework/touchinput/PlayerInput.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(PlayerInput);

void PlayerInput::Describe(Fields& fields) {
    InputComponent::Describe(fields);
    fields("pause", pause);
    fields("firstButton", firstButton);
    fields("secondButton", secondButton);
    fields("thirdButton", thirdButton);
    fields("fourthButton", fourthButton);
    fields("leftHorizontal", leftHorizontal);
    fields("leftVertical", leftVertical);
    fields("rightHorizontal", rightHorizontal);
    fields("rightVertical", rightVertical);
}

}  // namespace hollyfen
