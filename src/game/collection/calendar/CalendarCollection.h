#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/async/Owner.h"
#include "game/collection/calendar/CalendarRewards.h"

namespace hollyfen {

/// What a milestone pays when its day is collected: its coins, energy and jewelry are owed from that moment, and of
/// its chests only the last one listed, once.
struct CalendarMilestonePayment {
    /// Filtered, as the reward window shows them.
    std::vector<CalendarReward> rewards;
    std::vector<OwedRewards::Debt> debts;
    std::optional<int> chestId;
    OwedRewards::Debt chestDebt{};
    bool isChest = false;
};

/// A collected day: its rewards, each with the debt that stands for it, and the milestones that the day reaches.
struct CalendarCollection {
    std::vector<CalendarReward> rewards;
    std::vector<OwedRewards::Debt> debts;
    std::vector<CalendarMilestonePayment> milestones;
};

/// Which rewards can be paid now: chests need the collection, jewelry the secret room.
struct CalendarFilter {
    bool collectionUnlocked = false;
    bool secretRoomAvailable = false;
};

/// Collects day `dayIndex` of the cycle, from 0, shown on a row of `rowLength` days: owes the day's rewards and those
/// of the milestones that it reaches, has `markCollected` move the count on (`reset` on the cycle's last day), and
/// saves all of it together. A day whose rewards the filter leaves empty is not collected, and stays collectable.
std::optional<CalendarCollection> CollectCalendarDay(const RewardCalendarConfig& config, int dayIndex, int rowLength,
                                                     CalendarFilter filter,
                                                     const std::function<void(bool reset)>& markCollected);

/// Credits a milestone's coins, energy and jewelry, and gives what follows its reward window: its chest, if it has
/// one, opened into cards, then `next`.
Action SettleMilestone(const CalendarMilestonePayment& payment, Action next);

}  // namespace hollyfen
