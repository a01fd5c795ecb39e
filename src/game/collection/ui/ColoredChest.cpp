/*
 * Looks the index up in the list of colours and hands the result to the skeleton graphic as its
 * mask colour, not as a tint over the whole chest.
 */
#include "game/collection/ui/ColoredChest.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ColoredChest);

void ColoredChest::Describe(Fields& fields) {
    fields("graphic", graphic);
    fields("colors", colors);
}

void ColoredChest::SetColor(int idx) const {
    if (const Color* color = FindAt(colors, idx)) {
        graphic->SetMaskColor(*color);
    }
}

}  // namespace hollyfen
