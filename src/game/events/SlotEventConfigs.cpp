#include "game/events/SlotEventConfigs.h"

#include <algorithm>

#include "game/events/SlotEventsManager.h"
#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

constexpr int EasySteps = 3;

}  // namespace

int SlotEventConfig::RewardFor(SlotEventActivityType activity) const {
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
    return std::max(1, ParseExpression(eventPoints, step, std::max(0, step - EasySteps)).ToInt32Clamped());
}

int SlotEventRewardConfig::GetReward() const {
    return GetReward(GetManager<SlotEventsManager>().CurrentStep());
}

int SlotEventRewardConfig::GetReward(int step) const {
    return ParseExpression(rewardAmount, step).ToInt32Clamped();
}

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

}  // namespace hollyfen
