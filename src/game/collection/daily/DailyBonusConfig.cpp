#include "game/collection/daily/DailyBonusConfig.h"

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

}  // namespace hollyfen
