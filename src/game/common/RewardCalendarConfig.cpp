/*
 * Names the fields of the calendar's nested records, and derives the cycle length from the
 * milestones on each call.
 */
#include "game/common/RewardCalendarConfig.h"

#include <algorithm>

namespace hollyfen {

void RewardCalendarConfig::Reward::Describe(Fields& fields) {
    fields("type", type);
    fields("subtype", subtype);
    fields("amount", amount);
    fields("alias", alias);
}

void RewardCalendarConfig::DailyReward::Describe(Fields& fields) {
    fields("rewards", rewards);
}

void RewardCalendarConfig::MilestoneReward::Describe(Fields& fields) {
    fields("day", day);
    fields("rewards", rewards);
    fields("isChest", isChest);
}

void RewardCalendarConfig::Describe(Fields& fields) {
    fields("dailyRewards", dailyRewards);
    fields("milestoneRewards", milestoneRewards);
}

int RewardCalendarConfig::CycleLength() const {
    // Starting from 0 gives a calendar without milestones a cycle of 0. Milestones on days 7, 28
    // and 14 give 28, so their order does not matter.
    int length = 0;
    for (const MilestoneReward& milestone : milestoneRewards) {
        length = std::max(length, milestone.day);
    }
    return length;
}

}  // namespace hollyfen
