/*
 * Ties the hack attack's settings and the paid chest's contents to named fields, and checks the
 * numbers in them. The Describe methods pair a field name with each member, nested rows included,
 * and the two Check methods then go over the filled values. The attack's formula and amounts are
 * used only later, by the manager that owns the configuration, so a bad value has to come to light
 * here.
 */
#include "game/competition/hackattack/HackAttackConfig.h"

#include "game/framework/config/ConfigCheck.h"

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

/// The bitcoin pack is worked out only once it is paid for, so a formula that cannot be is refused here.
void HackAttackConfig::Check(ConfigCheck& check) {
    check.Formula("inAppAmountFormula", inAppAmountFormula, 0);
    check.NotNegative("inAppProtectionDuration", inAppProtectionDuration);
    check.NotNegative("maxStealPercent", maxStealPercent);
    // Each row is checked under its own name, built from the list, the index and the field, so a
    // complaint points at the row at fault.
    for (std::size_t index = 0; index < stealAmounts.size(); ++index) {
        check.NotNegative(ConfigCheck::Row("stealAmounts", index, "min"), stealAmounts[index].min);
        check.NotNegative(ConfigCheck::Row("stealAmounts", index, "max"), stealAmounts[index].max);
    }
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

/// The chest is paid for, so it is never refused: a value that would take from the player counts as nothing.
void HackAttackChestRewardsConfig::Check(ConfigCheck& check) {
    // The list holds pointers because an initializer list copies its elements: with plain ints the
    // check would get copies instead of the members. Only the first pair is spelled out, as the
    // others take their type from it.
    for (const auto& [field, value] : {std::pair{"minMoney", &minMoney},
                                       {"maxMoney", &maxMoney},
                                       {"minEnergy", &minEnergy},
                                       {"maxEnergy", &maxEnergy}}) {
        check.NotNegative(field, *value);
    }
    for (std::size_t index = 0; index < bitcoinChances.size(); ++index) {
        check.NotNegative(ConfigCheck::Row("bitcoinChances", index, "amount"), bitcoinChances[index].amount);
        check.NotNegative(ConfigCheck::Row("bitcoinChances", index, "chance"), bitcoinChances[index].chance);
    }
}

}  // namespace hollyfen
