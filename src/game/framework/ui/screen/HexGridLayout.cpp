/*
 * Tells the base grid each row's shift: 0.5 for row 1, 0 for row 2.
 */
#include "game/framework/ui/screen/HexGridLayout.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(HexGridLayout);

float HexGridLayout::RowShift(int row) const {
    return row % 2 != 0 ? 0.5F : 0.0F;
}

}  // namespace hollyfen
