#include "game/secretroom/teachersday/TeacherDayChestConfig.h"

namespace hollyfen {

void TeacherDayChestConfig::Describe(Fields& fields) {
    fields("minEnergy", minEnergy);
    fields("maxEnergy", maxEnergy);
    fields("minMoney", minMoney);
    fields("maxMoney", maxMoney);
    fields("CoinsChances", coinsChances);
}

}  // namespace hollyfen
