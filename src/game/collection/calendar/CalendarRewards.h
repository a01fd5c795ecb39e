#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/async/Owner.h"
#include "game/common/RewardCalendarConfig.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

using CalendarReward = RewardCalendarConfig::Reward;

/// A reward list to play on the main screen, one reward after another. Each debt, where there is one, stands for the
/// reward at its position and is settled as that reward is credited.
struct PlayCalendarAnimationsSignal {
    std::vector<CalendarReward> rewards;
    Action callback;
    std::vector<OwedRewards::Debt> debts{};
};

/// What a day of the row shows.
struct CalendarDayState {
    bool isCollected = false;
    bool isActive = false;
};

/// Chests only while the collection is unlocked, jewelry only while the secret room is open.
std::vector<CalendarReward> FilterCalendarRewards(const std::vector<CalendarReward>& rewards, bool collectionUnlocked,
                                                  bool secretRoomAvailable);

/// Every chest found from the front changes places with the last reward, so that a single chest comes last.
template <class T, class IsChest>
void MoveChestsBack(std::vector<T>& items, IsChest isChest) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (isChest(items[index])) {
            std::swap(items[index], items.back());
        }
    }
}

/// Day view `dayView` of the row of seven, when `dayIndex` days of the cycle have been collected.
CalendarDayState CalendarDay(int dayView, int dayIndex, int rowLength);

/// The share of the cycle's bar for `dayIndex` collected days; the bar is full on the cycle's last day.
float CalendarProgress(int dayIndex, int cycleLength);

/// The milestones that collecting day `dayIndex` (from 0) pays.
std::vector<const RewardCalendarConfig::MilestoneReward*> MilestonesOfDay(const RewardCalendarConfig& config,
                                                                          int dayIndex);

/// What a calendar reward is owed as; nothing for one that pays nothing.
std::optional<OwedReward> OwedCalendarReward(const CalendarReward& reward);

}  // namespace hollyfen
