/*
 * Names the fields of a place's reward, with the photo list and its count kept separate.
 */
#include "game/common/RewardItem.h"

namespace hollyfen {

void RewardItem::Describe(Fields& fields) {
    fields("photoId", photoId);
    fields("moneyAmount", moneyAmount);
    fields("energyAmount", energyAmount);
    fields("chestId", chestId);
    fields("photoCount", photoCount);
}

}  // namespace hollyfen
