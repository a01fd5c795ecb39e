#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "core/time/DateTime.h"
#include "game/common/SlotActivityPoints.h"

namespace hollyfen {

class ConfigCheck;

enum class SlotEventRewardType { Money = 0, Energy = 1, Chest = 2, Jewelry = 3 };

struct SlotActivityRewardConfig {
    SlotEventActivityType activityType = SlotEventActivityType::Raid;
    /// Event points per unit of bet.
    int reward = 0;

    void Describe(Fields& fields);
};

/// One slot event, and its place in the week.
struct SlotEventConfig {
    std::string eventId;
    std::string windowId;
    TimeSpan startTime;
    DayOfWeek startDay = DayOfWeek::Sunday;
    int durationHours = 0;
    std::vector<SlotActivityRewardConfig> activityRewards;

    /// Event points per unit of bet; 0 for an activity that this event does not pay.
    int RewardFor(SlotEventActivityType activity) const;

    void Describe(Fields& fields);
};

/// A milestone. Its formulas are worked out at the running event's current step, and stop at the largest `int`.
struct SlotEventRewardConfig {
    /// The cost: {0} is the step, {1} the steps past the third.
    std::string eventPoints;
    int chance = 0;
    SlotEventRewardType rewardType = SlotEventRewardType::Money;
    /// The chest id of a chest reward.
    int additionalRewardType = 0;
    /// The amount, or the number of chests: {0} is the step.
    std::string rewardAmount;
    /// What a reached milestone cost and what it pays; 0 on all others.
    int currentEventPoints = 0;
    int currentReward = 0;

    /// At least 1.
    int GetEventPoints() const;
    int GetEventPoints(int step) const;
    int GetReward() const;
    int GetReward(int step) const;

    void Describe(Fields& fields);
};

/// The milestones that one stage draws from.
struct SlotEventRewardStageConfig {
    std::vector<SlotEventRewardConfig> rewards;

    void Describe(Fields& fields);
};

/// The configuration "SlotEventConfigs". The last stage repeats without end.
struct SlotEventConfigs {
    std::vector<SlotEventConfig> eventConfigs;
    std::vector<SlotEventRewardStageConfig> rewardStages;

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);
};

}  // namespace hollyfen
