#include "game/slot/CoinPackFallback.h"

#include "game/locations/LocationsController.h"
#include "game/shop/InappShopConfig.h"
#include "game/slot/CoinOffer.h"
#include "game/slot/TavelWallet.h"
#include "platform/store/Store.h"

namespace hollyfen {

CoinPackFallback::CoinPackFallback(const OutOfMoneyConfig& pack, const InappShopConfig& shop) {
    const auto standIn = [this](const std::string& productId, auto coinsAtLevel) {
        Store::Current().FallbackGrants(productId).Add(*this, [coinsAtLevel] {
            const int level = GetManager<LocationsController>().PlayerLocationLevel();
            GetManager<TavelWallet>().Increase(TavelCurrencyType::Money, coinsAtLevel(level));
        });
    };
    standIn(pack.productId, [pack](int level) { return GetPackMoneyReward(pack, level); });
    // Nothing tells which window sold a shop pack, so it pays the larger of the two offers.
    for (const InappShopItemConfig& item : shop.currencyItems) {
        standIn(item.productId, [shop, item](int level) { return GetInAppShopMoneyReward(shop, item, level); });
    }
}

}  // namespace hollyfen
