/*
 * Passes itself to the draw list's Withhold at each draw while the flag is set.
 */
#include "engine/ui/ShowWhole.h"

#include "engine/draw/DrawList.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ShowWhole);

void ShowWhole::Draw(DrawList& list, const DrawContext& /*context*/) const {
    if (_withheld) {
        list.Withhold(this);
    }
}

}  // namespace hollyfen
