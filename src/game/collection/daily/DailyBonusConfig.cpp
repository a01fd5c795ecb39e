/*
 * Names the daily wheel's configuration fields and checks the values that the spin rules rely on.
 */
#include "game/collection/daily/DailyBonusConfig.h"

#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

void DailyBonusConfig::RewardConfig::Describe(Fields& fields) {
    fields("baseValue", baseValue);
    fields("probability", probability);
}

void DailyBonusConfig::Describe(Fields& fields) {
    fields("attemptsCount", attemptsCount);
    fields("resetInHours", resetInHours);
    fields("price", price);
    fields("normalCoefficient", normalCoefficient);
    fields("coefficientForCurrency", coefficientForCurrency);
    fields("formula", formula);
    fields("rewards", rewards);
}

void DailyBonusConfig::Check(ConfigCheck& check) {
    // At zero, the wait for a free spin would be over the moment it began.
    check.Positive("resetInHours", resetInHours);
    check.NotNegative("normalCoefficient", normalCoefficient);
    check.NotNegative("coefficientForCurrency", coefficientForCurrency);
    // The manager draws a sector from this list, so there must be at least one.
    check.NotEmpty("rewards", rewards);
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        check.NotNegative(ConfigCheck::Row("rewards", index, "baseValue"), rewards[index].baseValue);
        check.NotNegative(ConfigCheck::Row("rewards", index, "probability"), rewards[index].probability);
    }
    // The 4 is the number of values that `DailyBonusManager::AmountOf` passes to the formula, {0}
    // to {3}; the two must change together.
    check.Formula("formula", formula, 4);
}

}  // namespace hollyfen
