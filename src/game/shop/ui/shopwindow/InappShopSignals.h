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

}  // namespace hollyfen
