/*
 * Ties the quest line's settings, and each quest's target, type and rewards, to the names under
 * which the configuration holds them.
 */
#include "game/events/bonusslot/QuestsConfig.h"

namespace hollyfen {

void QuestConfig::Describe(Fields& fields) {
    fields("target", target);
    fields("questType", questType);
    fields("rewards", rewards);
}

void QuestsConfig::Describe(Fields& fields) {
    fields("photoRewardId", photoRewardId);
    fields("puzzles", puzzles);
    fields("dialogIdx", dialogIdx);
    fields("dialogs", dialogs);
    fields("girlOrientation", girlOrientation);
    fields("quests", quests);
}

}  // namespace hollyfen
