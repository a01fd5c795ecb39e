/*
 * Redraws the whole ladder from a single level number, so no state is carried from one call to the
 * next.
 */
#include "game/minigames/card_game/ui/CardGameLevelIndicator.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LevelIndicatorItem);
HOLLYFEN_COMPONENT(CardGameLevelIndicator);

void LevelIndicatorItem::Describe(Fields& fields) {
    fields("activeObject", activeObject);
    fields("text", text);
    fields("image", image);
}

void CardGameLevelIndicator::Describe(Fields& fields) {
    fields("completedSprite", completedSprite);
    fields("uncompletedSprite", uncompletedSprite);
    fields("indicatorItems", indicatorItems);
}

// Levels count from 0 and labels from 1. At level 2 the first two items are completed, and the
// third, labelled 3, is the active one. A level past the last item leaves all completed and none
// active.
void CardGameLevelIndicator::SetLevel(int level) const {
    for (int i = 0; i < std::ssize(indicatorItems); ++i) {
        const LevelIndicatorItem& item = *indicatorItems[i];
        item.text->SetText(std::to_string(i + 1));
        item.image->SetSprite(i < level ? completedSprite : uncompletedSprite);
        item.activeObject->SetActive(i == level);
    }
}

}  // namespace hollyfen
