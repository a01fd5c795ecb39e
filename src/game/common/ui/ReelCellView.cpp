/*
 * Shows a cell's sprite and keeps the cell's address, by which Reel recognises its target.
 */
#include "game/common/ui/ReelCellView.h"

#include "engine/ui/Image.h"
#include "game/common/ui/ReelCell.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ReelCellView);

void ReelCellView::Describe(Fields& fields) {
    fields("spriteImage", spriteImage);
}

// The sprite is chosen here once, so a change of look appears only when a cell is set again.
void ReelCellView::SetCell(const ReelCell& cell, bool blurred) {
    _cell = &cell;
    spriteImage->SetSprite(cell.CurrentSprite(blurred));
}

}  // namespace hollyfen
