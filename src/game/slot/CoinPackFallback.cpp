#include "game/slot/CoinPackFallback.h"

#include "core/async/Wait.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/shop/InappShopConfig.h"
#include "game/slot/CoinOffer.h"
#include "platform/store/Store.h"

namespace hollyfen {

CoinPackFallback::CoinPackFallback(const OutOfMoneyConfig& pack, const InappShopConfig& shop) {
    const auto standIn = [this](const std::string& productId, auto coinsAtLevel) {
        Store::Current().FallbackGrants(productId).Add(*this, [this, coinsAtLevel] {
            const int level = GetManager<LocationsProgress>().PlayerLocationLevel();
            GetManager<TavelWallet>().Increase(TavelCurrencyType::Money, coinsAtLevel(level));
            // The VIP club hears of the purchase after us, and would wait for an overlay that never plays.
            CallAfter(*this, 0s, [] { Signals::Fire<OnInappPurchaseComplete>(); });
        });
    };
    standIn(pack.productId, [pack](int level) { return GetPackMoneyReward(pack, level); });
    // Nothing tells which window sold a shop pack, so it pays the larger of the two offers.
    for (const InappShopItemConfig& item : shop.currencyItems) {
        standIn(item.productId, [shop, item](int level) { return GetInAppShopMoneyReward(shop, item, level); });
    }
}

}  // namespace hollyfen
