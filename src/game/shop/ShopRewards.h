#pragma once

#include "core/async/Owner.h"
#include "core/math/BigInteger.h"
#include "core/wire/TavelCurrencyType.h"

namespace hollyfen {

/// A chest of the shop has been bought for coins.
struct ShopItemChestPurchasedSignal {
    int id = 0;
};

/// A chest of the shop was pressed by a player short of its price.
struct ShopItemChestSelectedSignal {
    int id = 0;
};

/// A rewarded video in the shop has paid energy.
struct FreeEnergyVideoWatchedSignal {
    int amount = 0;
};

/// A rewarded video in the shop has paid coins.
struct FreeCurrencyVideoWatchedSignal {
    int amount = 0;
};

/// What pressing a chest of the shop came to.
struct ShopChestPurchase {
    enum class Outcome { Bought, Locked, ShortOfCoins };

    Outcome outcome = Outcome::Locked;
    /// The coins missing, when short of them.
    BigInteger shortfall;
};

/// Buys a card chest for coins: the coins are taken and the chest's cards granted and saved before its windows show
/// them. A locked chest sells nothing; a player short of coins is told how many are missing.
ShopChestPurchase BuyShopChest(int chestId, const BigInteger& price, bool locked);

/// Shows a rewarded video and pays `amount` of `type` once it has been watched to the end; a skipped or failed video
/// pays nothing. Either way `owner` stops listening, and it pays nothing once `owner` has ended.
void WatchShopVideoFor(Owner& owner, TavelCurrencyType type, int amount);

}  // namespace hollyfen
