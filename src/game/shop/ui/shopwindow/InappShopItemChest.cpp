/*
 * Shows one chest from the values given to Init: price, card count, picture and lock state. It
 * buys nothing itself: a click raises `onClicked` whether the chest is locked or not, and the
 * listener reads the id, price and lock back from the chest.
 */
#include "game/shop/ui/shopwindow/InappShopItemChest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(InappShopItemChest);

void InappShopItemChest::Describe(Fields& fields) {
    fields("purchaseButton", purchaseButton);
    fields("priceText", priceText);
    fields("chestItems", chestItems);
    fields("rewardCount", rewardCount);
    fields("lockedImage", lockedImage);
    fields("textNormalColor", textNormalColor);
    fields("textLockedColor", textLockedColor);
}

void InappShopItemChest::Init(int chestId, BigInteger price, int cardAmount, bool locked) {
    _chestId = chestId;
    _price = std::move(price);
    priceText->SetText(FormatGrouped(_price));
    purchaseButton->onClick.Add(*this, [this] { onClicked.Raise(); });
    for (std::size_t index = 0; index < chestItems.size(); ++index) {
        // Chest ids count from 1 and the list from 0, so id 3 shows entry 2 and hides the rest; an
        // id beyond the list shows none.
        chestItems[index]->SetActive(static_cast<int>(index) == chestId - 1);
    }
    rewardCount->SetText(fmt::format("x{}", cardAmount));
    SetLocked(locked);
}

void InappShopItemChest::SetLocked(bool locked) {
    _locked = locked;
    priceText->SetColor(locked ? textLockedColor : textNormalColor);
    lockedImage->SetActive(locked);
}

}  // namespace hollyfen
