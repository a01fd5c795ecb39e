#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

enum class VipClubLevelRewardType { Money = 0, Energy = 1, Chest = 2, HotPhoto = 3 };

enum class VipClubPermanentBonusType { MaxEnergy = 0, EnergyCooldown = 1, SlotRewards = 2, RaidRewards = 3 };

struct VipClubLevelReward {
    void Describe(Fields& fields);

    VipClubLevelRewardType rewardType = VipClubLevelRewardType::Money;
    /// A chest's id.
    int additionalRewardType = 0;
    int rewardAmount = 0;
};

/// A bonus as the window words it. Energy, slot and raid each apply a table of their own.
struct VipClubLevelPermanentBonus {
    void Describe(Fields& fields);

    VipClubPermanentBonusType bonusType = VipClubPermanentBonusType::MaxEnergy;
    float bonusAmount = 0.0F;
};

struct VipClubLevelConfig {
    void Describe(Fields& fields);

    /// The points that lead from the level below to this one.
    int levelPoints = 0;
    /// Only the first reward of each type counts.
    std::vector<VipClubLevelReward> levelRewards;
    std::vector<VipClubLevelPermanentBonus> permanentBonuses;
};

struct VipClubCalendarReward {
    void Describe(Fields& fields);

    /// The calendar's day index after the collection: 7 for its seventh day, 0 for its last.
    int day = 0;
    int reward = 0;
};

struct VipClubPurchaseItemConfig {
    void Describe(Fields& fields);

    std::string purchaseId;
    int points = 0;
    /// Credits the points on arrival, for a product without a reward overlay to wait for.
    bool instant = false;
};

/// The configuration "VipClubConfig".
struct VipClubConfig {
    void Describe(Fields& fields);

    int videoWatchedReward = 0;
    /// The number of the first video that pays points.
    int videoWatchedCount = 0;
    /// A formula of the highest location index.
    std::string locationCompletedReward;
    std::vector<VipClubLevelConfig> levelConfigs;
    std::vector<VipClubCalendarReward> calendarRewards;
    std::vector<VipClubPurchaseItemConfig> items;
};

}  // namespace hollyfen
