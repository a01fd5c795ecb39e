/*
 * Describes the slot events' configuration, looks up what an activity pays, and works out a
 * milestone's cost and reward from its formulas. The getters without a step ask SlotEventsManager
 * for the current one, while those with a step depend on nothing but their argument. Check tests
 * the cost formula for two arguments and the reward formula for one, as the getters pass them, so
 * the two places must change together.
 */
#include "game/events/SlotEventConfigs.h"

#include <algorithm>

#include "game/events/SlotEventsManager.h"
#include "game/framework/config/ConfigCheck.h"
#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

constexpr int EasySteps = 3;

}  // namespace

int SlotEventConfig::RewardFor(SlotEventActivityType activity) const {
    // If an activity is listed twice, the first entry counts.
    const auto found = std::ranges::find(activityRewards, activity, &SlotActivityRewardConfig::activityType);
    return found == activityRewards.end() ? 0 : found->reward;
}

void SlotEventConfig::Describe(Fields& fields) {
    fields("eventId", eventId);
    fields("windowId", windowId);
    fields("startTime", startTime);
    fields("startDay", startDay);
    fields("durationHours", durationHours);
    fields("activityRewards", activityRewards);
}

int SlotEventRewardConfig::GetEventPoints() const {
    return GetEventPoints(GetManager<SlotEventsManager>().CurrentStep());
}

int SlotEventRewardConfig::GetEventPoints(int step) const {
    // At step 5 the formula gets 5 and 2, at step 2 it gets 2 and 0; so "100*{0}+50*{1}" costs 600
    // and 200. Early steps are negative and could bring the result below zero. The floor of 1
    // makes every milestone use up points, which lets the loop in TryGetRewards come to an end.
    return std::max(1, ParseExpression(eventPoints, step, std::max(0, step - EasySteps)).ToInt32Clamped());
}

int SlotEventRewardConfig::GetReward() const {
    return GetReward(GetManager<SlotEventsManager>().CurrentStep());
}

int SlotEventRewardConfig::GetReward(int step) const {
    // Unlike the cost, the amount has no floor: a formula that gives 0 pays 0.
    return ParseExpression(rewardAmount, step).ToInt32Clamped();
}

// The saved game holds whole milestones too, so these names serve both the configuration and the
// save.
void SlotEventRewardConfig::Describe(Fields& fields) {
    fields("eventPoints", eventPoints);
    fields("chance", chance);
    fields("rewardType", rewardType);
    fields("additionalRewardType", additionalRewardType);
    fields("rewardAmount", rewardAmount);
    fields.Property("CurrentEventPoints", currentEventPoints);
    fields.Property("CurrentReward", currentReward);
    fields.ManagerReference("_slotEventsManager", "Managers.SlotEventsManager");
}

void SlotActivityRewardConfig::Describe(Fields& fields) {
    fields("activityType", activityType);
    fields("reward", reward);
}

void SlotEventRewardStageConfig::Describe(Fields& fields) {
    fields("rewards", rewards);
}

void SlotEventConfigs::Describe(Fields& fields) {
    fields("eventConfigs", eventConfigs);
    fields("rewardStages", rewardStages);
}

/// A milestone's formulas are worked out as the event runs; one that cannot be would end it mid-way.
void SlotEventConfigs::Check(ConfigCheck& check) {
    for (std::size_t event = 0; event < eventConfigs.size(); ++event) {
        auto& rewards = eventConfigs[event].activityRewards;
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            check.NotNegative(fmt::format("{}.{}", ConfigCheck::Row("eventConfigs", event),
                                          ConfigCheck::Row("activityRewards", index, "reward")),
                              rewards[index].reward);
        }
    }
    for (std::size_t stage = 0; stage < rewardStages.size(); ++stage) {
        auto& rewards = rewardStages[stage].rewards;
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            const std::string row =
                fmt::format("{}.{}", ConfigCheck::Row("rewardStages", stage), ConfigCheck::Row("rewards", index));
            // Zero is accepted. NextStage sets no milestone when the chances of all its candidates
            // add up to 0.
            check.NotNegative(row + ".chance", rewards[index].chance);
            check.Formula(row + ".eventPoints", rewards[index].eventPoints, 2);
            check.Formula(row + ".rewardAmount", rewards[index].rewardAmount, 1);
        }
    }
}

}  // namespace hollyfen
