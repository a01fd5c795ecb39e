#pragma once

#include "game/common/InappShopConfig.h"
#include "game/framework/ManagersHolder.h"
#include "game/slot/CoinOffer.h"

namespace hollyfen {

struct Product;

/// Pays every coin pack, of the shop and of the out-of-coins window alike, by its product id and the offer that it was
/// bought on, whatever window is open and also when the purchase is delivered at a later start. The windows only show
/// the coins arriving.
class CoinPackGrants final : public IGameManager {
public:
    CoinPackGrants(OutOfMoneyConfig pack, InappShopConfig shop);

private:
    void Grant(const Product& product) const;

    OutOfMoneyConfig _pack;
    InappShopConfig _shop;
};

}  // namespace hollyfen
