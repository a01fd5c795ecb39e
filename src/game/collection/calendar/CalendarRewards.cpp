/*
 * Pure functions that turn the calendar's configuration and a count of collected days into what is
 * shown, paid and owed. They keep no state, so the caller passes in the unlock flags and the day
 * count. Day indexes run from 0 here, while a configured milestone counts its day from 1.
 */
#include "game/collection/calendar/CalendarRewards.h"

#include <algorithm>

#include "core/wire/TavelCurrencyType.h"

namespace hollyfen {

using Meta::RewardType;

std::vector<CalendarReward> FilterCalendarRewards(const std::vector<CalendarReward>& rewards, bool collectionUnlocked,
                                                  bool secretRoomAvailable) {
    std::vector<CalendarReward> passed;
    std::ranges::copy_if(rewards, std::back_inserter(passed), [&](const CalendarReward& reward) {
        switch (reward.type) {
            case RewardType::Chest:
                return collectionUnlocked;
            case RewardType::Jewels:
                return secretRoomAvailable;
            default:
                return true;
        }
    });
    return passed;
}

// With 9 days collected and rows of 7, `inRow` is 2: views 0 and 1 are collected and view 2 is
// active. At 14 it is 0 and a fresh row begins.
CalendarDayState CalendarDay(int dayView, int dayIndex, int rowLength) {
    const int inRow = rowLength > 0 ? dayIndex % rowLength : 0;
    return {.isCollected = dayView < inRow, .isActive = dayView == inRow};
}

float CalendarProgress(int dayIndex, int cycleLength) {
    // In a cycle of 28, index 27 gives 27 / 27 = 1. A cycle of one day counts as full, which also
    // avoids dividing by zero.
    return cycleLength > 1 ? static_cast<float>(dayIndex) / static_cast<float>(cycleLength - 1) : 1.0F;
}

// The pointers lead into `config`, which must outlive them with its milestone list unchanged.
std::vector<const RewardCalendarConfig::MilestoneReward*> MilestonesOfDay(const RewardCalendarConfig& config,
                                                                          int dayIndex) {
    std::vector<const RewardCalendarConfig::MilestoneReward*> milestones;
    for (const auto& milestone : config.milestoneRewards) {
        // Index 6 matches the milestones of day 7; several may share a day.
        if (milestone.day == dayIndex + 1) {
            milestones.push_back(&milestone);
        }
    }
    return milestones;
}

std::optional<OwedReward> OwedCalendarReward(const CalendarReward& reward) {
    switch (reward.type) {
        case RewardType::Chest:
            return OwedReward::Chest(reward.subtype, reward.amount);
        case RewardType::Dollars:
            return OwedReward::Currency(TavelCurrencyType::Money, reward.amount);
        case RewardType::Energy:
            return OwedReward::Currency(TavelCurrencyType::Energy, reward.amount);
        case RewardType::Jewels:
            return OwedReward::Currency(TavelCurrencyType::Jewelry, reward.amount);
        default:
            return std::nullopt;
    }
}

}  // namespace hollyfen
