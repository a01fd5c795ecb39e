/*
 * Turns a teacher's level into her reward and her next price by looking up rows of her
 * configuration, and announces changes of level. Level n takes its reward from row n - 1 and its
 * next price from row n.
 */
#include "game/secretroom/TeacherBonusNew.h"

#include <algorithm>

#include "game/common/SecretRoomSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {

// The type is read before the pointer is moved because `_bonusType` is declared before `_config`.
TeacherBonusNew::TeacherBonusNew(std::shared_ptr<TeacherBonusConfig> config)
    : _bonusType(config->BonusType()), _config(std::move(config)) {}

int TeacherBonusNew::MaxLevel() const {
    // Without a configuration, level 0 is already the last, which keeps the price and level-up
    // paths from reading rows.
    return _config ? static_cast<int>(_config->levels.size()) : 0;
}

int TeacherBonusNew::RewardAt(int level) const {
    // With 3 rows, level 5 reads row 2, and level 0 gives row -1 and so a reward of 0.
    const int row = std::min(level, MaxLevel()) - 1;
    return row < 0 ? 0 : _config->levels[static_cast<std::size_t>(row)].reward;
}

int TeacherBonusNew::UpgradePrice() const {
    return IsLastLevel() ? 0 : _config->levels.at(static_cast<std::size_t>(_currentLevel)).upgradePrice;
}

void TeacherBonusNew::LevelUp() {
    if (IsLastLevel()) {
        return;
    }
    // Read before the level rises, as the same call then gives the following price.
    const int pricePaid = UpgradePrice();
    ++_currentLevel;
    const TeacherNewLevelArgs args{.oldXp = 0, .oldMaxXp = pricePaid, .newMaxXp = UpgradePrice(), .type = _bonusType};
    Signals::Fire(TeacherBonusLevelUpSignal{_bonusType, args});
    Signals::Fire(TeacherBonusUpdatedSignal{_bonusType, true});
}

void TeacherBonusNew::SetLevel(int level) {
    _currentLevel = std::clamp(level, 0, MaxLevel());
    Signals::Fire(TeacherBonusUpdatedSignal{_bonusType, true});
}

void TeacherBonusNew::Describe(Fields& fields) {
    fields.Property("BonusType", _bonusType);
    fields("expirationDate", expirationDate);
    fields("_currentLevel", _currentLevel);
    fields("_currentExp", _currentExp);
    fields("_config", _config);
}

}  // namespace hollyfen
