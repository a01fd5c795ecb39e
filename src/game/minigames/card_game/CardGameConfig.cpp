/*
 * Binds the card game's settings to their field names, and gives the dealing code a level it may
 * alter.
 */
#include "game/minigames/card_game/CardGameConfig.h"

namespace hollyfen {

CardGameLevelConfig CardGameLevelConfig::Copy() const {
    CardGameLevelConfig copy;
    for (const auto& card : levelRewards) {
        // Copies the cards and not just the pointers to them. Deal() sets a chance to 0 and
        // GetRewards() scales amounts, and with shared cards those changes would stay in the
        // configuration for later games.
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

}  // namespace hollyfen
