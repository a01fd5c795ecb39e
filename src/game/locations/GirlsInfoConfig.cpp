/*
 * Works out progress along the check marks and the rewards due for a stage. The marks come from a
 * list of stage thresholds, the rewards from the entry whose index equals the number of stages
 * bought.
 */
#include "game/locations/GirlsInfoConfig.h"

#include <algorithm>
#include <utility>

#include "core/records/EnumNames.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

int GirlsInfoConfig::MarksReached(int stagesBought) const {
    return static_cast<int>(
        std::ranges::count_if(rewardCheckMarksProgress, [=](int threshold) { return threshold <= stagesBought; }));
}

// Takes the first larger threshold in list order, so the list must ascend. With 3, 6 and 10, six
// stages bought reach two marks and leave 4 to the next.
int GirlsInfoConfig::StagesToNextMark(int stagesBought) const {
    const auto next =
        std::ranges::find_if(rewardCheckMarksProgress, [=](int threshold) { return threshold > stagesBought; });
    return next != rewardCheckMarksProgress.end() ? *next - stagesBought : 0;
}

void GirlsInfoConfig::Describe(Fields& fields) {
    fields("_rewardCheckMarksProgress", rewardCheckMarksProgress);
    fields("_moneyRewards", moneyRewards);
    fields("_energyRewards", energyRewards);
}

std::vector<StageReward> StageRewardsToPay(const LocationStageRewardsConfig& config, int stagesBought) {
    const auto* stage = FindBy(config.rewards, &DossierStageRewards::stageIndex, stagesBought);
    if (stage == nullptr) {
        return {};
    }
    std::vector<StageReward> rewards;
    rewards.reserve(stage->rewards.size());
    for (const DossierReward& reward : stage->rewards) {
        // A type name that does not parse counts as a chest, and so is filtered out below.
        rewards.push_back({ParseEnum<Meta::RewardType>(reward.type).value_or(Meta::RewardType::Chest), reward.amount});
    }
    // Swapping chests to the back changes the order of the rest: chest, dollars, energy is paid as
    // energy, dollars.
    for (StageReward& reward : rewards) {
        if (reward.type == Meta::RewardType::Chest) {
            std::swap(reward, rewards.back());
        }
    }
    std::erase_if(rewards, [](const StageReward& reward) {
        return reward.type != Meta::RewardType::Dollars && reward.type != Meta::RewardType::Energy;
    });
    return rewards;
}

}  // namespace hollyfen
