#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/CardGameRewardConfig.h"
#include "game/common/TeacherBonusType.h"

namespace hollyfen {

class ConfigCheck;

using CardGameCards = std::vector<std::shared_ptr<CardGameRewardConfig>>;

/// One teacher as an opponent.
struct CardGameGirlConfig {
    void Describe(Fields& fields);

    TeacherBonusType bonusType = TeacherBonusType::None;
    /// The level of her bonus at which she plays.
    int unlockLevel = 0;
    /// On the coins and energy of her game.
    float multiplier = 0.0F;
    /// Her skins at the start, and after each of `stateChangeLevels`.
    std::vector<std::vector<std::string>> states;
};

struct CardGameLevelConfig {
    /// A level with cards of its own, which a deal may change.
    CardGameLevelConfig Copy() const;

    void Describe(Fields& fields);

    CardGameCards levelRewards;
};

/// The configuration "CardGameConfig".
struct CardGameConfig {
    void Describe(Fields& fields);
    void Check(ConfigCheck& check);

    /// Buys a game when none is free, and a continue.
    std::string productId;
    int continuePrice = 0;
    int continueTryAmount = 0;
    int freeGameCooldownMinutes = 0;
    std::vector<CardGameGirlConfig> girlConfigs;
    std::vector<int> stateChangeLevels;
    /// The teacher game's levels. Their number is the length of both games.
    std::vector<CardGameLevelConfig> levels;
    std::vector<CardGameLevelConfig> locationLevels;
    float unlockMultiplier = 0.0F;
    int unlockPrice = 0;
};

/// Whether the teacher's level lets her play cards.
bool IsTeacherUnlocked(const CardGameConfig& config, TeacherBonusType type);
/// Whether some teacher plays cards, so that a card on the selection page can be played.
bool AnyTeacherUnlocked(const CardGameConfig& config);

}  // namespace hollyfen
