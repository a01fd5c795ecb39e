#pragma once

#include <vector>

#include "core/records/Fields.h"
#include "engine/draw/Sprite.h"
#include "game/common/SlotMachineItem.h"

namespace hollyfen {

/// One symbol of the strip, at rest and in motion.
struct ReelCell {
    SlotMachineItem type = SlotMachineItem::Money;
    Sprite normalSprite;
    Sprite blurSprite;
    /// The looks that running features give the symbol; both lists in the same order.
    std::vector<Sprite> additionalNormalSprites;
    std::vector<Sprite> additionalBlurredSprites;
    /// Shows a random one of the additional looks whenever it is drawn.
    bool randomSprites = false;

    void Describe(Fields& fields);

    /// The picture that fits the features running now.
    Sprite CurrentSprite(bool blurred) const;
    /// An index past the list's end takes the last look.
    Sprite AdditionalSprite(int index, bool blurred) const;
};

}  // namespace hollyfen
