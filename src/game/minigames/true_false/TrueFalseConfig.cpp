#include "game/minigames/true_false/TrueFalseConfig.h"

namespace hollyfen {

void RewardStep::Describe(Fields& fields) {
    fields("pointsRequired", pointsRequired);
    fields("rewards", rewards);
}

void TrueFalseChestConfig::Describe(Fields& fields) {
    fields("minMoney", minMoney);
    fields("maxMoney", maxMoney);
    fields("minEnergy", minEnergy);
    fields("maxEnergy", maxEnergy);
    fields("minCurrency", minCurrency);
    fields("maxCurrency", maxCurrency);
}

void TrueFalseConfig::GirlsConfig::Describe(Fields& fields) {
    fields("girlPath", girlPath);
    fields("rewardSteps", rewardSteps);
    fields("answers", answers);
}

void TrueFalseConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("chestStartBet", chestStartBet);
    fields("girlsConfigs", girlsConfigs);
    fields("localizationFormat", localizationFormat);
    fields("betRewards", betRewards);
    fields("chestConfig", chestConfig);
}

}  // namespace hollyfen
