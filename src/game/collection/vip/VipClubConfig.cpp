/*
 * Pairs each config field with the string name it is described under. The structs nest:
 * VipClubConfig lists levels, calendar rewards and purchases, and a level lists its rewards and
 * bonuses, each element type having its own Describe. A field added to a struct needs a line here
 * too, or Describe will not pass it on.
 */
#include "game/collection/vip/VipClubConfig.h"

namespace hollyfen {

void VipClubLevelReward::Describe(Fields& fields) {
    fields("rewardType", rewardType);
    fields("additionalRewardType", additionalRewardType);
    fields("rewardAmount", rewardAmount);
}

void VipClubLevelPermanentBonus::Describe(Fields& fields) {
    fields("bonusType", bonusType);
    fields("bonusAmount", bonusAmount);
}

void VipClubLevelConfig::Describe(Fields& fields) {
    fields("levelPoints", levelPoints);
    fields("levelRewards", levelRewards);
    fields("permanentBonuses", permanentBonuses);
}

void VipClubCalendarReward::Describe(Fields& fields) {
    fields("day", day);
    fields("reward", reward);
}

void VipClubPurchaseItemConfig::Describe(Fields& fields) {
    fields("purchaseId", purchaseId);
    fields("points", points);
    fields("instant", instant);
}

void VipClubConfig::Describe(Fields& fields) {
    fields("videoWatchedReward", videoWatchedReward);
    fields("videoWatchedCount", videoWatchedCount);
    fields("locationCompletedReward", locationCompletedReward);
    fields("levelConfigs", levelConfigs);
    fields("calendarRewards", calendarRewards);
    fields("items", items);
}

}  // namespace hollyfen
