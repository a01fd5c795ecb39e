#pragma once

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

}  // namespace hollyfen
