#include "game/shop/ui/shopwindow/InappShopItemChest.h"

#include "core/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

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
    priceText->SetText(FormatNumber(_price, "#,##0"));
    purchaseButton->onClick.Add(*this, [this] { onClicked.Raise(); });
    for (std::size_t index = 0; index < chestItems.size(); ++index) {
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
