/*
 * Fills one pack's display from its model and links its purchase button to the window. Init stores
 * the model first, because the amount, the discount, the VIP points and the button's product id
 * are all read from it. A click announces the product as selected, and a failed purchase sends the
 * same signal without a product; the item's own events go out beside both.
 */
#include "game/shop/ui/shopwindow/InappShopItem.h"

#include "core/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/Signals.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(InappShopItem);

void InappShopItem::Describe(Fields& fields) {
    fields("amountText", amountText);
    fields("discountAmountText", discountAmountText);
    fields("discountAmountTextAlias", discountAmountTextAlias);
    fields("discountText", discountText);
    fields("discountGroup", discountGroup);
    fields("button", button);
    fields("vipText", vipText);
    fields("vipObject", vipObject);
}

void InappShopItem::Init(const InappShopItemModel& model, std::string_view offer) {
    _model = model;
    ShowAmount();
    ShowVipPoints();
    button->Init(_model.productId);
    button->offer = offer;
    button->GetButton().onClick.Add(*this, &InappShopItem::OnClicked);
    button->onPurchaseComplete.Add(*this, [this] { onPurchaseCompleted.Raise(); });
    button->onPurchaseFailed.Add(*this, &InappShopItem::OnFailed);
}

void InappShopItem::ShowAmount() const {
    const std::string amount = FormatGain(_model.amount);
    // Zero counts as discounted: -1 shows the plain amount, 0 the discount group with an empty
    // discount text, and 20 the group with 20 put into the translated text.
    const bool discounted = _model.discount >= 0;
    amountText->GetNode().SetActive(!discounted);
    discountGroup->SetActive(discounted);
    if (discounted) {
        discountAmountText->SetText(amount);
        discountText->SetText(_model.discount == 0 ? std::string()
                                                   : Translate(discountAmountTextAlias, _model.discount));
    } else {
        amountText->SetText(amount);
    }
}

void InappShopItem::ShowVipPoints() const {
    const GameManagerReference<VipProgress> vip;
    // Without VIP progress the text is set to a gain of 0, and the next line hides `vipObject`, as
    // it also does while VIP is locked.
    vipText->SetText(FormatGain(vip ? vip->GetPurchasePoints(_model.productId) : 0));
    vipObject->SetActive(vip && vip->IsUnlocked());
}

void InappShopItem::OnClicked() const {
    Signals::Fire(InappShopItemSelectedSignal{_model.productId});
    onButtonClicked.Raise();
}

void InappShopItem::OnFailed() const {
    onPurchaseFailed.Raise();
    Signals::Fire(InappShopItemSelectedSignal{});
}

}  // namespace hollyfen
