/*
 * Passes the purchase button's click, completion and failure on as the item's own events, hooked
 * up once on creation; a completion adds the picture, so that the listener can animate it.
 */
#include "game/shop/ui/secretroom/SecretRoomShopItem.h"

#include "engine/ui/Button.h"
#include "game/common/ui/InAppPurchaseButton.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SecretRoomShopItem);

void SecretRoomShopItem::Describe(Fields& fields) {
    fields("image", image);
    fields("button", button);
}

void SecretRoomShopItem::OnCreated() {
    button->GetButton().onClick.Add(*this, [this] { buttonClickedEvent.Raise(); });
    button->onPurchaseComplete.Add(*this, [this] { onPurchaseCompletedEvent.Raise(*image); });
    button->onPurchaseFailed.Add(*this, [this] { onPurchasedFailedEvent.Raise(); });
}

}  // namespace hollyfen
