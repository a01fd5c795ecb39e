#include "game/common/PlayerProgress.h"

#include <array>
#include <cstddef>

#include <fmt/core.h>

#include "game/framework/DataStorage.h"

namespace hollyfen {

bool IsTutorialShowing() {
    const GameManagerReference<TutorialProgress> tutorial;
    return tutorial && (!tutorial->TutorialCompleted() || tutorial->AnyEventShowing());
}

std::string LocationsProgress::LocationProgressKey(int locationIndex) {
    // The buttons that follow a location's progress ask for these every frame, so the usual ones are written once.
    static const auto usual = [] {
        std::array<std::string, 32> keys;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            keys[index] = fmt::format("Location_{}", index);
        }
        return keys;
    }();
    if (locationIndex >= 0 && static_cast<std::size_t>(locationIndex) < usual.size()) {
        return usual[static_cast<std::size_t>(locationIndex)];
    }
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
