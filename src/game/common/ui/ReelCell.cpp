/*
 * Chooses the sprite that a symbol shows, sharp or blurred. A cell with additional looks takes a
 * random one or the one that SlotBranchTable gives for its type, and falls back on its own pair
 * when the table has none.
 */
#include "game/common/ui/ReelCell.h"

#include <algorithm>
#include <optional>

#include "core/math/Random.h"
#include "game/common/SlotBranchTable.h"

namespace hollyfen {

void ReelCell::Describe(Fields& fields) {
    fields("type", type);
    fields("normalSprite", normalSprite);
    fields("blurSprite", blurSprite);
    fields("additionalNormalSprites", additionalNormalSprites);
    fields("additionalBlurredSprites", additionalBlurredSprites);
    fields("randomSprites", randomSprites);
}

Sprite ReelCell::CurrentSprite(bool blurred) const {
    // A cell with no other looks, as the bonus machine's are, always shows its own.
    if (additionalNormalSprites.empty() || additionalBlurredSprites.empty()) {
        return blurred ? blurSprite : normalSprite;
    }
    // Event and Tournament symbols skip the random pick even when randomSprites is set, and go on
    // to the table's look.
    if (randomSprites && type != SlotMachineItem::Event && type != SlotMachineItem::Tournament) {
        return Random::Pick(blurred ? additionalBlurredSprites : additionalNormalSprites);
    }
    if (const auto look = SlotBranchTable::Look(type)) {
        return AdditionalSprite(*look, blurred);
    }
    return blurred ? blurSprite : normalSprite;
}

Sprite ReelCell::AdditionalSprite(int index, bool blurred) const {
    const auto& sprites = blurred ? additionalBlurredSprites : additionalNormalSprites;
    // The index is held within the chosen list: of 3 looks, -1 gives the first and 5 the last. The
    // list must not be empty, which CurrentSprite has checked before it calls.
    return sprites.at(std::min(static_cast<std::size_t>(std::max(index, 0)), sprites.size() - 1));
}

}  // namespace hollyfen
