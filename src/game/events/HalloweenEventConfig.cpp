#include "game/events/HalloweenEventConfig.h"

namespace hollyfen {

void HalloweenEventConfig::Cloth::Describe(Fields& fields) {
    fields("alias", alias);
    fields("disabledAlias", disabledAlias);
}

void HalloweenEventConfig::Girl::Describe(Fields& fields) {
    fields("clothes", clothes);
    fields("phrase", phrase);
}

void HalloweenEventConfig::Describe(Fields& fields) {
    fields("clothes", clothes);
    fields("girls", girls);
    fields("photoId", photoId);
    fields("chestDropChance", chestDropChance);
    fields("productId", productId);
}

}  // namespace hollyfen
