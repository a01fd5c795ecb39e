#pragma once

#include <string_view>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/RewardData.h"
#include "game/locations/LocationStageRewardsConfig.h"

namespace hollyfen {

/// The configuration "girlsInfoConfig": the check marks on the relation bar of the girls' file.
struct GirlsInfoConfig {
    static constexpr std::string_view Name = "girlsInfoConfig";

    int MarksReached(int stagesBought) const;
    /// 0 once every mark is reached.
    int StagesToNextMark(int stagesBought) const;

    void Describe(Fields& fields);

    /// The stages that each mark needs.
    std::vector<int> rewardCheckMarksProgress;
    // By the number of marks reached.
    std::vector<int> moneyRewards;
    std::vector<int> energyRewards;
};

struct StageReward {
    bool operator==(const StageReward&) const = default;

    Meta::RewardType type = Meta::RewardType::Chest;
    int amount = 0;
};

/// The coins and energy that the girls' file pays for a stage, in the order in which it shows them.
std::vector<StageReward> StageRewardsToPay(const LocationStageRewardsConfig& config, int stagesBought);

}  // namespace hollyfen
