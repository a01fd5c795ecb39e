/*
 * Binds the names used in the configuration's data to the members, so a quoted name must change
 * together with the data.
 */
#include "game/competition/TournamentConfig.h"

namespace hollyfen {

void TournamentItem::Describe(Fields& fields) {
    fields("idx", idx);
    fields("type", type);
    // The type of another row, not an index: `TournamentManager::Enter` looks it up and switches
    // to it once the score reaches `cutoff`.
    fields("finaleId", finaleId);
    fields("defaultReward", defaultReward);
    fields("rewards", rewards);
    fields("cutoff", cutoff);
    fields("winText", winText);
    fields("greetingsText", greetingsText);
    fields("leaderboardKey", leaderboardKey);
    fields("infoWindowKey", infoWindowKey);
    fields("dialogKey", dialogKey);
    fields("rewardWindowKey", rewardWindowKey);
    fields("questMapWindowKey", questMapWindowKey);
    fields("waitingRewardWindowKey", waitingRewardWindowKey);
    fields("spinsToUnlock", spinsToUnlock);
}

void TournamentConfig::Describe(Fields& fields) {
    fields("items", items);
    fields("minimumProgress", minimumProgress);
}

}  // namespace hollyfen
