#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "core/time/DateTime.h"
#include "game/common/RewardData.h"

namespace hollyfen {

/// The chests that duplicate stars buy.
struct DuplicateExchangeConfig {
    struct DuplicateItem {
        void Describe(Fields& fields);

        /// The colour of its chest.
        int chestId = 0;
        /// In duplicate stars.
        int price = 0;
        /// The location, counted from 1, from which it is offered.
        int minRoom = 0;
        int moneyMinReward = 0;
        int moneyMaxReward = 0;
        int energyMinReward = 0;
        int energyMaxReward = 0;
    };

    void Describe(Fields& fields);

    std::vector<DuplicateItem> items;
};

/// The data storage key of the last purchase's local time.
inline constexpr std::string_view DuplicateCooldownKey = "DuplicateCooldown";

/// "2k-7k": whole thousands, cut off.
std::string DuplicateCoinRange(const DuplicateExchangeConfig::DuplicateItem& item);
/// "10-20".
std::string DuplicateEnergyRange(const DuplicateExchangeConfig::DuplicateItem& item);

/// Whether an offer is open at the highest location index reached.
bool IsDuplicateOfferOpen(const DuplicateExchangeConfig::DuplicateItem& item, int maxLocationIndex);

/// A purchase locks the whole exchange for a day.
bool IsDuplicateExchangeOpen(DateTime lastPurchase, DateTime now);

/// Draws the coins and the energy of a purchase, both ends of each range included.
std::vector<RewardData> DrawDuplicateRewards(const DuplicateExchangeConfig::DuplicateItem& item);

}  // namespace hollyfen
