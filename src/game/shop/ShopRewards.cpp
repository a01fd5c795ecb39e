/*
 * Handles a chest paid for with money and currency paid for a watched video. The chest purchase
 * runs in one call and returns its outcome, while the video reward waits in two subscriptions tied
 * to `owner`, for completion and for cancelling, and whichever fires first removes both.
 */
#include "game/shop/ShopRewards.h"

#include "game/common/FeatureGrants.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/server/ads/VideoAd.h"

namespace hollyfen {
namespace {

void StopWatching(Owner& owner) {
    Signals::Unsubscribe<VideoAd::OnAdCompleted>(owner);
    Signals::Unsubscribe<VideoAd::OnAdCanceled>(owner);
}

}  // namespace

ShopChestPurchase BuyShopChest(int chestId, const BigInteger& price, bool locked) {
    if (locked) {
        return {ShopChestPurchase::Outcome::Locked, {}};
    }
    auto& wallet = GetManager<TavelWallet>();
    const BigInteger money = wallet.GetCurrency(TavelCurrencyType::Money);
    // A balance equal to the price is enough. With 70 coins and a price of 100, nothing is taken
    // and the shortfall is 30.
    if (money < price) {
        Signals::Fire(ShopItemChestSelectedSignal{chestId});
        return {ShopChestPurchase::Outcome::ShortOfCoins, price - money};
    }
    wallet.Decrease(TavelCurrencyType::Money, price);
    // Opening grants the cards and saves them with the coins taken, before its windows show them.
    GetManager<ChestGrants>().OpenChest(chestId, 1);
    Signals::Fire(ShopItemChestPurchasedSignal{chestId});
    return {ShopChestPurchase::Outcome::Bought, {}};
}

void WatchShopVideoFor(Owner& owner, TavelCurrencyType type, int amount) {
    // Drops what an earlier call left subscribed for this owner, since two completion handlers
    // would pay for one video twice.
    StopWatching(owner);
    Signals::Subscribe<VideoAd::OnAdCompleted>(owner, [&owner, type, amount] {
        StopWatching(owner);
        GetManager<TavelWallet>().Increase(type, amount);
        if (type == TavelCurrencyType::Energy) {
            Signals::Fire(FreeEnergyVideoWatchedSignal{amount});
        } else {
            Signals::Fire(FreeCurrencyVideoWatchedSignal{amount});
        }
        Signals::Fire<SaveGameSignal>();
    });
    Signals::Subscribe<VideoAd::OnAdCanceled>(owner, [&owner] { StopWatching(owner); });
    GetManager<VideoAd>().Show();
}

}  // namespace hollyfen
