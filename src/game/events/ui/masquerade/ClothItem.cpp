/*
 * Shows one costume piece's tile as found or missing: a single flag picks both the piece's picture
 * and the background, so the two change together.
 */
#include "game/events/ui/masquerade/ClothItem.h"

#include "engine/ui/Image.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ClothItem);

void ClothItem::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("BG", BG);
    fields("activeBGSprite", activeBGSprite);
    fields("inactiveBGSprite", inactiveBGSprite);
}

void ClothItem::SetActive(bool collected, const Sprite& collectedSprite, const Sprite& missingSprite) const {
    sprite->SetSprite(collected ? collectedSprite : missingSprite);
    BG->SetSprite(collected ? activeBGSprite : inactiveBGSprite);
}

}  // namespace hollyfen
