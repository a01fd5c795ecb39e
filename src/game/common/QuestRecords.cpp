/*
 * Names the fields of the quest map's configuration records; a gift's `collected` flag is not
 * among them, so no visitor meets it.
 */
#include "game/common/QuestRecords.h"

namespace hollyfen {

void QuestRewardConfig::Describe(Fields& fields) {
    fields("rewardType", rewardType);
    fields("amount", amount);
}

void TournamentQuestGift::Describe(Fields& fields) {
    fields("pointsRequired", pointsRequired);
    fields("rewards", rewards);
}

void PuzzleConfig::Describe(Fields& fields) {
    fields("puzzlesId", puzzlesId);
    fields("photoId", photoId);
}

}  // namespace hollyfen
