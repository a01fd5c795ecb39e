/*
 * Names the six overlay references as fields; the overlays themselves do the showing, and callers
 * start them directly.
 */
#include "game/common/ui/SlotOverlays.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SlotOverlays);

void SlotOverlays::Describe(Fields& fields) {
    fields("coins", coins);
    fields("jackpot", jackpot);
    fields("jewelry", jewelry);
    fields("energy", energy);
    fields("keys", keys);
    fields("purchasedEnergy", purchasedEnergy);
}

}  // namespace hollyfen
