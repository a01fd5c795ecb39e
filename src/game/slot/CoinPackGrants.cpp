#include "game/slot/CoinPackGrants.h"

#include <set>
#include <string>

#include "core/async/Wait.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "platform/store/Store.h"

namespace hollyfen {

CoinPackGrants::CoinPackGrants(OutOfMoneyConfig pack, InappShopConfig shop)
    : _pack(std::move(pack)), _shop(std::move(shop)) {
    std::set<std::string> products{_pack.productId};
    for (const InappShopItemConfig& item : _shop.currencyItems) {
        products.insert(item.productId);
    }
    for (const std::string& productId : products) {
        Store::Current().Grants(productId).Add(*this, &CoinPackGrants::Grant);
        // The VIP club keeps a pack's points back until a window has shown its coins arriving; with none to show them,
        // it hears of the purchase after us.
        Store::Current().FallbackGrants(productId).Add(
            *this, [this] { CallAfter(*this, 0s, [] { Signals::Fire<OnInappPurchaseComplete>(); }); });
    }
}

void CoinPackGrants::Grant(const Product& product) const {
    const int level = GetManager<LocationsProgress>().PlayerLocationLevel();
    if (const auto coins = CoinPackCoins(_pack, _shop, level, product.id, product.offer)) {
        GetManager<TavelWallet>().Increase(TavelCurrencyType::Money, *coins);
    }
}

}  // namespace hollyfen
