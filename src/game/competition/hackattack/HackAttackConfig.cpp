#include "game/competition/hackattack/HackAttackConfig.h"

namespace hollyfen {

void HackAttackConfig::Photo::Describe(Fields& fields) {
    fields("girlId", girlId);
    fields("messageId", messageId);
}

void HackAttackConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("inAppAmountFormula", inAppAmountFormula);
    fields("inAppProtectionDuration", inAppProtectionDuration);
    fields("prices", prices);
    fields("photosRewards", photosRewards);
    fields("photos", photos);
    fields("maxStealPercent", maxStealPercent);
    fields("defaultReward", defaultReward);
    fields("rewards", rewards);
    fields("stealAmounts", stealAmounts);
}

void BitcoinChestRewardChance::Describe(Fields& fields) {
    fields("amount", amount);
    fields("chance", chance);
}

void HackAttackChestRewardsConfig::Describe(Fields& fields) {
    fields("minMoney", minMoney);
    fields("maxMoney", maxMoney);
    fields("minEnergy", minEnergy);
    fields("maxEnergy", maxEnergy);
    fields("bitcoinChances", bitcoinChances);
}

}  // namespace hollyfen
