#pragma once

#include <string>
#include <string_view>

#include "core/async/Owner.h"
#include "platform/store/Product.h"

namespace hollyfen {

/// The windows that sell coin packs, each on its own terms, as their purchase buttons name them
/// (`ProductSeller::offer`): the out-of-coins window pays more for a shop pack than the shop does.
struct CoinPackOffer {
    static constexpr std::string_view Shop = "InappShopWindow";
    static constexpr std::string_view OutOfCoins = "OutOfMoneyWindow";
};

/// A purchase has been asked for; the busy overlay comes up.
struct IapStartedSignal {};

struct IapEndedSignal {
    /// False when the purchase failed.
    bool value = false;
};

/// A purchase has completed, and its catalogue payouts are in the wallet.
struct InAppPurchasedSignal {
    Product product;
    std::string isoCurrencyCode;
    std::string receipt;
    std::string localizedPrice;
    std::string storeSpecificId;
    /// The store's order id where the receipt holds one.
    std::string transactionId;
};

struct FirstPurchaseCompletedSignal {};

/// The overlay that showed a purchase has reached the point where its VIP points are due.
struct OnInappPurchaseComplete {};

/// Overwrites the number of rewarded videos watched.
struct SetVideosCheatSignal {
    int videos = 0;
};

/// A pack of the shop was pressed. The id is empty when its purchase has failed.
struct InappShopItemSelectedSignal {
    std::string itemId;
};

struct InappShopClosed {};

/// A bought pack's rewards have been granted.
struct PackOpenedSignal {};

/// A pack's chests have been opened. The window that sold it runs the action to show them.
struct ChestAnimationSignal {
    Action animationAction;
};

/// The out-of-energy window has closed without a purchase.
struct TryShowStarterPackSignal {};

}  // namespace hollyfen
