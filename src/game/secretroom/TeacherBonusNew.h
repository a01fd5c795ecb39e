#pragma once

#include <memory>
#include <string>

#include "core/time/DateTime.h"
#include "game/secretroom/TeacherBonusConfig.h"

namespace hollyfen {

/// One teacher and her level. Her bonus depends on the level alone.
class TeacherBonusNew {
public:
    TeacherBonusNew() = default;
    explicit TeacherBonusNew(std::shared_ptr<TeacherBonusConfig> config);

    TeacherBonusType BonusType() const { return _bonusType; }
    const std::string& NameAlias() const { return _config->aliasKey; }
    const std::string& ShortDescriptionAlias() const { return _config->smallDescriptionKey; }

    /// May lie above `MaxLevel` when the configuration has lost rows since the save; it then counts as the last.
    int CurrentLevel() const { return _currentLevel; }
    int MaxLevel() const;
    bool IsLastLevel() const { return _currentLevel >= MaxLevel(); }

    int Reward() const { return RewardAt(_currentLevel); }
    /// The current reward again at the last level.
    int GetNextReward() const { return RewardAt(IsLastLevel() ? _currentLevel : _currentLevel + 1); }
    /// In crystals; 0 at the last level.
    int UpgradePrice() const;

    /// Charges nothing: the buyer pays first.
    void LevelUp();
    void SetLevel(int level);
    void UpdateConfig(std::shared_ptr<TeacherBonusConfig> config) { _config = std::move(config); }

    void Describe(Fields& fields);

    /// The local time at which her activation ends, while one runs.
    DateTime expirationDate;

private:
    int RewardAt(int level) const;

    TeacherBonusType _bonusType = TeacherBonusType::None;
    int _currentLevel = 0;
    int _currentExp = 0;
    std::shared_ptr<TeacherBonusConfig> _config;
};

}  // namespace hollyfen
