#include "game/common/PlayerProgress.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include <fmt/core.h>

#include "core/async/Weak.h"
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
    // Several features ask every frame. The answer is a stored number's, which holds while the storage's revision does.
    struct Answer {
        Weak<const DataStorage> storage;
        std::uint64_t revision = 0;
        bool over = false;
    };
    static Answer answer;
    const DataStorage& storage = GetManager<DataStorage>();
    if (answer.storage.Get() != &storage || answer.revision != storage.Revision()) {
        const int made = storage.TryGetData<int>(TutorialProgress::ScriptedSpinIndexKey).value_or(0);
        answer = {storage, storage.Revision(), made >= TutorialProgress::ScriptedSpinCount};
    }
    return answer.over;
}

int TeacherBonusValue(TeacherBonusType type) {
    static const GameManagerReference<TeacherProgress> teachers;
    return teachers ? teachers->TeacherReward(type) : 0;
}

}  // namespace hollyfen
