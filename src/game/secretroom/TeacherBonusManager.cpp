/*
 * Holds the teachers in one list and those whose timed activation is running in a second list that
 * shares the same objects. A level or an end time changed through one list is therefore seen
 * through the other. Starting an activation sets the end time, and a check made every frame takes
 * the teacher off the running list once the clock reaches it. Saving hands out both lists, and the
 * constructor either takes them back or builds new teachers from the configuration.
 */
#include "game/secretroom/TeacherBonusManager.h"

#include <algorithm>

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "game/common/SecretRoomSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

const ClassEntry savedClasses[] = {
    SavedClass<TeacherBonusNewSaveContainer2>("SecretRoom.TeacherBonusNewSaveContainer2"),
    SavedClass<TeacherBonusNew>("SecretRoom.TeacherBonusNew"),
    SavedClass<TeacherBonusType>("SecretRoom.TeacherBonusType"),
    SavedClass<TeacherBonusConfig>("SecretRoom.TeacherBonusConfig"),
    SavedClass<TeacherBonusSpinConfig>("SecretRoom.TeacherBonusSpinConfig"),
    SavedClass<TeacherBonusRaidConfig>("SecretRoom.TeacherBonusRaidConfig"),
    SavedClass<TeacherBonusDressingConfig>("SecretRoom.TeacherBonusDressingConfig"),
    SavedClass<TeacherBonusLevelConfig>("SecretRoom.TeacherBonusLevelConfig"),
};

/// The first teacher, or teacher's configuration, of a type.
template <class T>
std::shared_ptr<T> FirstOfType(const std::vector<std::shared_ptr<T>>& list, TeacherBonusType type) {
    const auto found = std::ranges::find_if(list, [type](const auto& item) { return item->BonusType() == type; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

TeacherBonusManager::TeacherBonusManager(const std::shared_ptr<TeacherBonusNewSaveContainer2>& save,
                                         const TeacherBonusConfigs& configs) {
    // Version 0 is the field's default and counts as no save, so the teachers are then built new
    // from the configuration, at level 0.
    if (save && save->version > 0) {
        Restore(*save, configs);
    } else {
        for (const auto& config : configs.bonusConfigs) {
            _bonuses.push_back(std::make_shared<TeacherBonusNew>(config));
        }
    }
    CallEveryFrame(*this, [this] { EndExpiredBonuses(); });
}

void TeacherBonusManager::Restore(const TeacherBonusNewSaveContainer2& save, const TeacherBonusConfigs& configs) {
    _bonuses = save.bonuses;
    // The teacher from `_bonuses` is listed rather than the loaded entry, so both lists share one
    // object even if loading made two. A running entry without a teacher of its type is dropped.
    for (const auto& running : save.currentBonuses) {
        if (const auto teacher = FirstOfType(_bonuses, running->BonusType())) {
            teacher->expirationDate = running->expirationDate;
            _currentBonuses.push_back(teacher);
        }
    }
    for (const auto& teacher : _bonuses) {
        const auto config = FirstOfType(configs.bonusConfigs, teacher->BonusType());
        // A teacher whose type has no configuration now keeps the one that came with her save. Her
        // level stays as saved in either case.
        if (config && teacher->BonusType() != TeacherBonusType::None) {
            teacher->UpdateConfig(config);
        }
    }
}

TeacherBonusNew* TeacherBonusManager::GetBonus(TeacherBonusType type) const {
    return FirstOfType(_bonuses, type).get();
}

bool TeacherBonusManager::TryStartBonus(TeacherBonusType type, TimeSpan duration, bool additional) {
    // A running activation gives true without a second started signal, even when nothing is added.
    // With 10 minutes left, an additional 30 leave 40.
    if (const auto running = FirstOfType(_currentBonuses, type)) {
        if (additional) {
            running->expirationDate += duration;
        }
        return true;
    }
    const auto teacher = FirstOfType(_bonuses, type);
    if (!teacher) {
        return false;
    }
    teacher->expirationDate = Clock::Now() + duration;
    // She is listed before the signal goes out, so a listener already finds her among the running
    // ones.
    _currentBonuses.push_back(teacher);
    Signals::Fire(TeacherBonusStartedSignal{type});
    return true;
}

void TeacherBonusManager::LvlUp(TeacherBonusType type) const {
    if (TeacherBonusNew* teacher = GetBonus(type)) {
        teacher->LevelUp();
    }
}

void TeacherBonusManager::EndExpiredBonuses() {
    // The loop walks a copy, because erasing from the walked list would invalidate its iterators
    // and the reference `teacher`.
    for (const auto& teacher : Teachers(_currentBonuses)) {
        if (teacher->expirationDate <= Clock::Now()) {
            std::erase(_currentBonuses, teacher);
            Signals::Fire(TeacherBonusEndedSignal{teacher->BonusType()});
        }
    }
}

std::shared_ptr<Record> TeacherBonusManager::GetSaveContainer() {
    auto save = std::make_shared<TeacherBonusNewSaveContainer2>();
    save->version = SaveContainerVersion;
    save->bonuses = _bonuses;
    save->currentBonuses = _currentBonuses;
    return save;
}

std::optional<int> TeacherBonusManager::TeacherLevel(TeacherBonusType type) const {
    const TeacherBonusNew* teacher = GetBonus(type);
    // An empty result means no such teacher, which differs from a teacher at level 0.
    return teacher != nullptr ? std::optional(teacher->CurrentLevel()) : std::nullopt;
}

int TeacherBonusManager::TeacherReward(TeacherBonusType type) const {
    const TeacherBonusNew* teacher = GetBonus(type);
    return teacher != nullptr ? teacher->Reward() : 0;
}

void TeacherBonusNewSaveContainer2::Describe(Fields& fields) {
    fields("version", version);
    fields("bonuses", bonuses);
    fields("currentBonuses", currentBonuses);
}

}  // namespace hollyfen
