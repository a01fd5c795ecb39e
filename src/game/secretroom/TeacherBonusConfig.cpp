#include "game/secretroom/TeacherBonusConfig.h"

namespace hollyfen {

void TeacherBonusLevelConfig::Describe(Fields& fields) {
    fields("upgradePrice", upgradePrice);
    fields("activityReward", activityReward);
    fields("reward", reward);
}

void TeacherBonusConfig::Describe(Fields& fields) {
    fields("aliasKey", aliasKey);
    fields("smallDescriptionKey", smallDescriptionKey);
    fields("levels", levels);
}

void TeacherBonusConfigs::Describe(Fields& fields) {
    fields("bonusConfigs", bonusConfigs);
}

}  // namespace hollyfen
