#pragma once

#include <string>
#include <string_view>

#include "core/async/Event.h"
#include "core/math/BigInteger.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class InAppPurchaseButton;
class Label;

/// What one pack of the shop shows and sells.
struct InappShopItemModel {
    BigInteger amount;
    /// In percent; negative for a plain pack.
    int discount = -1;
    std::string productId;
};

/// One pack of the shop: its amount, its discount, its VIP points and the button that buys it.
class InappShopItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `offer` names the terms of the window that sells the pack, where its product is sold on others elsewhere.
    void Init(const InappShopItemModel& model, std::string_view offer = {});

    const InappShopItemModel& Model() const { return _model; }

    /// The window fills these.
    Event<> onButtonClicked;
    Event<> onPurchaseCompleted;
    Event<> onPurchaseFailed;

private:
    void OnClicked() const;
    void OnFailed() const;
    void ShowAmount() const;
    void ShowVipPoints() const;

    Ref<Label> amountText;
    Ref<Label> discountAmountText;
    std::string discountAmountTextAlias;
    Ref<Label> discountText;
    /// Holds `discountText` and `discountAmountText`.
    Ref<Node> discountGroup;
    Ref<InAppPurchaseButton> button;
    Ref<Label> vipText;
    Ref<Node> vipObject;

    InappShopItemModel _model;
};

}  // namespace hollyfen
