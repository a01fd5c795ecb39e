#pragma once

#include <optional>
#include <vector>

#include "core/time/DateTime.h"
#include "game/collection/exchange/DuplicateExchangeConfig.h"
#include "game/common/RewardData.h"

namespace hollyfen {

/// The local time of the last purchase; a player who never bought has the smallest date, which the first read stores.
DateTime LastDuplicatePurchase();

/// What a purchase paid, to be shown coming out of the offer's chest: the coins, then the energy.
struct DuplicatePurchase {
    std::vector<RewardData> rewards;
};

/// Buys an offer of the exchange: takes its stars, credits the coins and energy that it draws and locks the exchange
/// for a day, all saved before the chest shows them. Nothing happens, and nothing is given, while the exchange is
/// locked, the offer is not open at `maxLocationIndex` or the stars do not reach its price.
std::optional<DuplicatePurchase> BuyDuplicateOffer(const DuplicateExchangeConfig::DuplicateItem& item,
                                                   int maxLocationIndex);

}  // namespace hollyfen
