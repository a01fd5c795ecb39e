#pragma once

#include <memory>
#include <vector>

#include "core/time/TimeSpan.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/ISaveable.h"
#include "game/framework/ManagersHolder.h"
#include "game/secretroom/TeacherBonusNew.h"

namespace hollyfen {

struct TeacherBonusNewSaveContainer2 final : Record {
    int version = 0;
    std::vector<std::shared_ptr<TeacherBonusNew>> bonuses;
    /// The same objects as in `bonuses`.
    std::vector<std::shared_ptr<TeacherBonusNew>> currentBonuses;

    void Describe(Fields& fields) override;
};

/// Keeps the teachers' levels, and their timed activations. An activation only drives the room's timers and effects.
class TeacherBonusManager final : public TeacherProgress, public ISaveable {
public:
    using Teachers = std::vector<std::shared_ptr<TeacherBonusNew>>;

    static constexpr int SaveContainerVersion = 1;

    TeacherBonusManager(const std::shared_ptr<TeacherBonusNewSaveContainer2>& save, const TeacherBonusConfigs& configs);

    /// The first teacher of that type, or null.
    TeacherBonusNew* GetBonus(TeacherBonusType type) const;
    const Teachers& GetAllBonuses() const { return _bonuses; }
    std::optional<int> TeacherLevel(TeacherBonusType type) const override;
    int TeacherReward(TeacherBonusType type) const override;
    /// The teachers whose activation runs.
    const Teachers& GetCurrentBonuses() const { return _currentBonuses; }

    /// An activation that already runs is lengthened if `additional`. False when there is no such teacher.
    bool TryStartBonus(TeacherBonusType type, TimeSpan duration, bool additional);
    void LvlUp(TeacherBonusType type) const;

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    void Restore(const TeacherBonusNewSaveContainer2& save, const TeacherBonusConfigs& configs);
    void EndExpiredBonuses();

    Teachers _bonuses;
    Teachers _currentBonuses;
};

}  // namespace hollyfen
