#include "game/secretroom/teachersday/TeacherDayChestConfig.h"

#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

void TeacherDayChestConfig::Describe(Fields& fields) {
    fields("minEnergy", minEnergy);
    fields("maxEnergy", maxEnergy);
    fields("minMoney", minMoney);
    fields("maxMoney", maxMoney);
    fields("CoinsChances", coinsChances);
}

/// The chest is paid for, so it is never refused: a value that would take from the player counts as nothing.
void TeacherDayChestConfig::Check(ConfigCheck& check) {
    for (const auto& [field, value] : {std::pair{"minEnergy", &minEnergy},
                                       {"maxEnergy", &maxEnergy},
                                       {"minMoney", &minMoney},
                                       {"maxMoney", &maxMoney}}) {
        check.NotNegative(field, *value);
    }
    for (auto& [coins, weight] : coinsChances) {
        check.NotNegative(fmt::format("CoinsChances.{}", coins), weight);
        if (coins < 0) {
            check.Replace(fmt::format("CoinsChances.{}", coins), "is an amount below 0, and its weight counts as 0");
            weight = 0;
        }
    }
}

}  // namespace hollyfen
