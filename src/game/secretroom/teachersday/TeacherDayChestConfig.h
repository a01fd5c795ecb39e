#pragma once

#include <string_view>

#include "core/records/Fields.h"
#include "core/records/OrderedMap.h"

namespace hollyfen {

class ConfigCheck;

/// What the teachers' day's real-money chest holds. The upper bounds are excluded.
struct TeacherDayChestConfig {
    static constexpr std::string_view ConfigName = "TeacherDayChestConfig";

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);

    int minEnergy = 0;
    int maxEnergy = 0;
    int minMoney = 0;
    int maxMoney = 0;
    /// From an amount of the wheel's coins to its weight.
    OrderedMap<int, int> coinsChances;
};

}  // namespace hollyfen
