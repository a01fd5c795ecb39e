/*
 * Puts a reel cell's current sprite on an image.
 */
#include "game/slot/ui/reels/ReelCellView.h"

#include "engine/ui/Image.h"
#include "game/slot/ui/reels/ReelCell.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ReelCellView);

void ReelCellView::Describe(Fields& fields) {
    fields("spriteImage", spriteImage);
}

void ReelCellView::SetCell(const ReelCell& cell, bool blurred) {
    // Kept as a pointer, so the cell must outlive its use here.
    _cell = &cell;
    spriteImage->SetSprite(cell.CurrentSprite(blurred));
}

}  // namespace hollyfen
