#include "game/common/PlayerProgress.h"

#include <fmt/core.h>

#include "game/framework/DataStorage.h"

namespace hollyfen {

bool IsTutorialShowing() {
    const GameManagerReference<TutorialProgress> tutorial;
    return tutorial && (!tutorial->TutorialCompleted() || tutorial->AnyEventShowing());
}

std::string LocationsProgress::LocationProgressKey(int locationIndex) {
    return fmt::format("Location_{}", locationIndex);
}

bool ScriptedSpinsOver() {
    const int made = GetManager<DataStorage>().TryGetData<int>(TutorialProgress::ScriptedSpinIndexKey).value_or(0);
    return made >= TutorialProgress::ScriptedSpinCount;
}

int TeacherBonusValue(TeacherBonusType type) {
    static const GameManagerReference<TeacherProgress> teachers;
    return teachers ? teachers->TeacherReward(type) : 0;
}

}  // namespace hollyfen
