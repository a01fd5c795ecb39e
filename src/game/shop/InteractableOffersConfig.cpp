/*
 * Hands the fields of the offer records to a Fields visitor under text names, from the two offer
 * lists through girls down to single buttons. The names are plain strings, so renaming a member
 * does not change them.
 */
#include "game/shop/InteractableOffersConfig.h"

namespace hollyfen {

void ButtonConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("isFree", isFree);
    fields("rewards", rewards);
}

void InteractableGirlConfig::Describe(Fields& fields) {
    fields("buttonsConfig", buttonsConfig);
}

void InteractableOffer::Describe(Fields& fields) {
    fields("offerName", offerName);
    fields("windowKey", windowKey);
    fields("packNamePrefix", packNamePrefix);
    fields("packItemsAmount", packItemsAmount);
    fields("photoId", photoId);
    fields("girlsConfigs", girlsConfigs);
}

void InteractableOffersConfig::Describe(Fields& fields) {
    fields("locationInteractableOffers", locationInteractableOffers);
    fields("secretRoomInteractableOffers", secretRoomInteractableOffers);
}

}  // namespace hollyfen
