/*
 * Describes the exchange's offers as records and holds the rules on them: how their ranges read,
 * when an offer or the whole exchange is open, and what a purchase draws.
 */
#include "game/collection/exchange/DuplicateExchangeConfig.h"

#include <fmt/core.h>

#include "core/math/Random.h"
#include "core/time/TimeSpan.h"

namespace hollyfen {

void DuplicateExchangeConfig::DuplicateItem::Describe(Fields& fields) {
    fields("chestId", chestId);
    fields("price", price);
    fields("minRoom", minRoom);
    fields("moneyMinReward", moneyMinReward);
    fields("moneyMaxReward", moneyMaxReward);
    fields("energyMinReward", energyMinReward);
    fields("energyMaxReward", energyMaxReward);
}

void DuplicateExchangeConfig::Describe(Fields& fields) {
    fields("items", items);
}

std::string DuplicateCoinRange(const DuplicateExchangeConfig::DuplicateItem& item) {
    constexpr int Thousand = 1000;
    // Integer division drops the rest: 2500 to 7999 reads "2k-7k".
    return fmt::format("{}k-{}k", item.moneyMinReward / Thousand, item.moneyMaxReward / Thousand);
}

std::string DuplicateEnergyRange(const DuplicateExchangeConfig::DuplicateItem& item) {
    return fmt::format("{}-{}", item.energyMinReward, item.energyMaxReward);
}

bool IsDuplicateOfferOpen(const DuplicateExchangeConfig::DuplicateItem& item, int maxLocationIndex) {
    // The index counts from 0 and minRoom from 1, so an offer with minRoom 3 opens at index 2.
    return maxLocationIndex + 1 >= item.minRoom;
}

bool IsDuplicateExchangeOpen(DateTime lastPurchase, DateTime now) {
    // The comparison is strict: at exactly 24 hours the exchange is still locked.
    return now - lastPurchase > TimeSpan::FromDays(1);
}

std::vector<RewardData> DrawDuplicateRewards(const DuplicateExchangeConfig::DuplicateItem& item) {
    // Range leaves out its upper end, hence the + 1: for 10 to 20 it gets 10 and 21, and can
    // return 20.
    const int energy = Random::Range(item.energyMinReward, item.energyMaxReward + 1);
    const int coins = Random::Range(item.moneyMinReward, item.moneyMaxReward + 1);
    return {{Meta::RewardType::Dollars, std::to_string(coins)}, {Meta::RewardType::Energy, std::to_string(energy)}};
}

}  // namespace hollyfen
