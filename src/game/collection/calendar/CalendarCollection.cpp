/*
 * Collects a calendar day in two stages. `CollectCalendarDay` filters the rewards, notes them as
 * debts, has the day marked and requests a save; `SettleMilestone` later pays a milestone's debts
 * and returns the step that opens its chest. A day that cannot be collected returns nothing before
 * any debt, mark or save is made.
 */
#include "game/collection/calendar/CalendarCollection.h"

#include <algorithm>

#include "game/collection/ChestRewardManager.h"
#include "game/common/SaveSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

using Meta::RewardType;

CalendarMilestonePayment OweMilestone(const RewardCalendarConfig::MilestoneReward& milestone, CalendarFilter filter) {
    CalendarMilestonePayment payment{
        .rewards = FilterCalendarRewards(milestone.rewards, filter.collectionUnlocked, filter.secretRoomAvailable),
        .isChest = milestone.isChest};
    for (const CalendarReward& reward : payment.rewards) {
        if (reward.type == RewardType::Chest) {
            // The chest's debt is kept apart from the others because `SettleMilestone` strikes it
            // off and opens the chest with its windows.
            payment.chestId = reward.subtype;
        } else if (const auto owed = OwedCalendarReward(reward)) {
            payment.debts.push_back(OwedRewards::Note(*owed));
        }
    }
    if (payment.chestId) {
        payment.chestDebt = OwedRewards::Note(OwedReward::Chest(*payment.chestId));
    }
    return payment;
}

}  // namespace

std::optional<CalendarCollection> CollectCalendarDay(const RewardCalendarConfig& config, int dayIndex, int rowLength,
                                                     CalendarFilter filter,
                                                     const std::function<void(bool reset)>& markCollected) {
    // With a row of 7, day 9 uses entry 2. The `max` avoids a division by zero, and a negative day
    // is rejected below.
    const auto inRow = static_cast<std::size_t>(dayIndex % std::max(1, rowLength));
    if (dayIndex < 0 || inRow >= config.dailyRewards.size()) {
        return std::nullopt;
    }
    CalendarCollection collection{.rewards =
                                      FilterCalendarRewards(config.dailyRewards[inRow].rewards,
                                                            filter.collectionUnlocked, filter.secretRoomAvailable)};
    if (collection.rewards.empty()) {
        // The day stays unmarked when the filter leaves nothing, and its milestones are not owed
        // either.
        return std::nullopt;
    }
    for (const CalendarReward& reward : collection.rewards) {
        const auto owed = OwedCalendarReward(reward);
        // A reward that is not owed gets an empty debt, so that `debts[i]` belongs to
        // `rewards[i]`.
        collection.debts.push_back(owed ? OwedRewards::Note(*owed) : OwedRewards::Debt{});
    }
    for (const auto* milestone : MilestonesOfDay(config, dayIndex)) {
        collection.milestones.push_back(OweMilestone(*milestone, filter));
    }
    // Called after the debts are noted and before the save. In a cycle of 28, day index 27 is the
    // last and passes true.
    markCollected(dayIndex + 1 == config.CycleLength());
    // The day and what it owes are kept together, whatever becomes of the game during the overlays.
    Signals::Fire<SaveGameSignal>();
    return collection;
}

Action SettleMilestone(const CalendarMilestonePayment& payment, Action next) {
    for (const OwedRewards::Debt debt : payment.debts) {
        OwedRewards::Pay(debt);
    }
    if (!payment.chestId) {
        return next;
    }
    return [chestId = *payment.chestId, debt = payment.chestDebt, next = std::move(next)] {
        // Striking off comes first and decides: if the debt is already gone, the chest is not
        // opened again and only `next` runs. Otherwise `OpenChest` runs `next` after its windows.
        if (OwedRewards::StrikeOff(debt)) {
            GetManager<ChestRewardManager>().ChestRewardProvider().OpenChest(chestId, 1, next);
        } else {
            RunIfSet(next);
        }
    };
}

}  // namespace hollyfen
