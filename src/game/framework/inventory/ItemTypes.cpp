/*
 * Maps each rarity to a fixed colour, with channels given as fractions from 0 to 1.
 */
#include "game/framework/inventory/ItemTypes.h"

#include "core/Errors.h"

namespace hollyfen {

Color RareColors::GetColor(ERareType rarity) {
    switch (rarity) {
        case ERareType::Unknown:
            return {1.0F, 0.9215686F, 0.01568627F};
        case ERareType::Poor:
            return {0.5F, 0.5F, 0.5F};
        case ERareType::Common:
            return Color::White();
        case ERareType::Uncommon:
            return {0.0F, 1.0F, 0.0F};
        case ERareType::Rare:
            return {0.0F, 0.44F, 0.87F};
        case ERareType::Epic:
            return {0.64F, 0.21F, 0.93F};
        case ERareType::Legendary:
            return {1.0F, 0.5F, 0.0F};
        case ERareType::Artifact:
            return {0.9F, 0.8F, 0.5F};
    }
    // The switch has no default because every named rarity returns above; only a number cast to
    // the type gets this far.
    throw ArgumentError("There is no such rarity");
}

}  // namespace hollyfen
