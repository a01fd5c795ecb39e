/*
 * Names the fields of the clothes records; whether an item is worn is not among them, as IsWorn
 * works that out from two that are.
 */
#include "game/common/GirlClothesItem.h"

namespace hollyfen {

void GirlClothesItem::Describe(Fields& fields) {
    fields("type", type);
    fields("isAvailable", isAvailable);
    fields("isDressed", isDressed);
}

void GirlClothesItems::Describe(Fields& fields) {
    fields("items", items);
}

void ClothesItem::Describe(Fields& fields) {
    fields("skinName", skinName);
    fields("isDressed", isDressed);
}

}  // namespace hollyfen
