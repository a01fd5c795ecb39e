#pragma once

#include <vector>

#include "core/async/Event.h"
#include "core/math/BigInteger.h"
#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Label;

/// One chest of the shop's chest page, sold for coins. It is locked until the card collection is.
class InappShopItemChest final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int chestId, BigInteger price, int cardAmount, bool locked);

    int ChestId() const { return _chestId; }
    const BigInteger& Price() const { return _price; }
    bool IsLocked() const { return _locked; }

    /// The window buys the chest.
    Event<> onClicked;

private:
    void SetLocked(bool locked);

    Ref<Button> purchaseButton;
    Ref<Label> priceText;
    /// One a chest, in the order of the chest ids.
    std::vector<Ref<Node>> chestItems;
    Ref<Label> rewardCount;
    Ref<Node> lockedImage;
    Color textNormalColor;
    Color textLockedColor;

    int _chestId = 0;
    BigInteger _price;
    bool _locked = false;
};

}  // namespace hollyfen
