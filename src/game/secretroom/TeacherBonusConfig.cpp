/*
 * Maps the teachers' bonus tables to their configuration fields, three records deep, and checks
 * the loaded result. The check walks each teacher's levels and reports a problem with the place
 * where it was found.
 */
#include "game/secretroom/TeacherBonusConfig.h"

#include "game/framework/config/ConfigCheck.h"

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

void TeacherBonusConfigs::Check(ConfigCheck& check) const {
    for (std::size_t bonus = 0; bonus < bonusConfigs.size(); ++bonus) {
        // A missing bonus is refused here and then skipped, because the lines below dereference
        // it.
        if (bonusConfigs[bonus] == nullptr) {
            check.Refuse(ConfigCheck::Row("bonusConfigs", bonus), "is null, and a teacher needs her bonus");
            continue;
        }
        std::vector<TeacherBonusLevelConfig>& levels = bonusConfigs[bonus]->levels;
        for (std::size_t level = 0; level < levels.size(); ++level) {
            // Names the exact level in a report, counted from 0: a teacher's second level ends in
            // ".levels[1]", followed by the field.
            const std::string place = fmt::format("{}.levels[{}]", ConfigCheck::Row("bonusConfigs", bonus), level);
            check.NotNegative(place + ".reward", levels[level].reward);
            check.NotNegative(place + ".upgradePrice", levels[level].upgradePrice);
        }
    }
}

}  // namespace hollyfen
