/*
 * Pairs the members of the card and set configuration with their field names, one method for each
 * type.
 */
#include "game/collection/CollectionConfig.h"

namespace hollyfen {

void CollectionConfig::CardSet::Describe(Fields& fields) {
    fields("id", id);
    fields("cards", cards);
    fields("collectionRewards", collectionRewards);
    fields("nameAlias", nameAlias);
    fields("spriteAlias", spriteAlias);
    fields("conditionName", conditionName);
    // Weighs this set against the other open sets when a chest card is drawn.
    fields("dropWeight", dropWeight);
    fields("roomId", roomId);
}

void CollectionConfig::CardData::Describe(Fields& fields) {
    fields("id", id);
    // Also the number of stars that one duplicate pays.
    fields("localId", localId);
    fields("spriteAlias", spriteAlias);
    fields("dropWeight", dropWeight);
}

void CollectionConfig::Describe(Fields& fields) {
    fields("cardSets", cardSets);
    fields("cardData", cardData);
}

}  // namespace hollyfen
