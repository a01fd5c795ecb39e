/*
 * Describes and checks the card game's settings and answers which teachers can play. The two
 * questions at the end combine a teacher's row in the config with her current level from
 * TeacherProgress, so their answers can change during play.
 */
#include "game/common/CardGameConfig.h"

#include <algorithm>
#include <optional>

#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/config/ConfigCheck.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

// Copies card by card, as the list holds shared pointers: copying the list alone would let a
// changed deal alter the config's own cards.
CardGameLevelConfig CardGameLevelConfig::Copy() const {
    CardGameLevelConfig copy;
    for (const auto& card : levelRewards) {
        copy.levelRewards.push_back(card->Copy());
    }
    return copy;
}

void CardGameGirlConfig::Describe(Fields& fields) {
    fields("bonusType", bonusType);
    fields("unlockLevel", unlockLevel);
    fields("multiplier", multiplier);
    fields("states", states);
}

void CardGameLevelConfig::Describe(Fields& fields) {
    fields("levelRewards", levelRewards);
}

void CardGameConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("continuePrice", continuePrice);
    fields("continueTryAmount", continueTryAmount);
    fields("freeGameCooldownMinutes", freeGameCooldownMinutes);
    fields("girlConfigs", girlConfigs);
    fields("stateChangeLevels", stateChangeLevels);
    fields("levels", levels);
    fields("locationLevels", locationLevels);
    fields("unlockMultiplier", unlockMultiplier);
    fields("unlockPrice", unlockPrice);
}

void CardGameConfig::Check(ConfigCheck& check) {
    check.NotNegative("freeGameCooldownMinutes", freeGameCooldownMinutes);
    // Pairs each list with its name by pointer, so nothing is copied and a reported chance names
    // its list, row and card.
    for (const auto& [name, list] : {std::pair{"levels", &levels}, {"locationLevels", &locationLevels}}) {
        for (std::size_t level = 0; level < list->size(); ++level) {
            const CardGameCards& cards = (*list)[level].levelRewards;
            for (std::size_t card = 0; card < cards.size(); ++card) {
                // Empty entries are skipped.
                if (cards[card] != nullptr) {
                    check.NotNegative(fmt::format("{}.levelRewards[{}].chance", ConfigCheck::Row(name, level), card),
                                      cards[card]->chance);
                }
            }
        }
    }
}

bool IsTeacherUnlocked(const CardGameConfig& config, TeacherBonusType type) {
    const auto* row = FindBy(config.girlConfigs, &CardGameGirlConfig::bonusType, type);
    const std::optional<int> level = GetManager<TeacherProgress>().TeacherLevel(type);
    // With an unlockLevel of 3, level 3 is enough and level 2 is not. A teacher without a row or
    // without a level counts as locked.
    return row != nullptr && level.has_value() && *level >= row->unlockLevel;
}

// False for a config without teachers.
bool AnyTeacherUnlocked(const CardGameConfig& config) {
    return std::ranges::any_of(config.girlConfigs,
                               [&](const CardGameGirlConfig& row) { return IsTeacherUnlocked(config, row.bonusType); });
}

}  // namespace hollyfen
