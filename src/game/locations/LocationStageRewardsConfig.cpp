/*
 * Binds the stage rewards configuration to its field names, from the whole list down to a single
 * reward's type and amount.
 */
#include "game/locations/LocationStageRewardsConfig.h"

namespace hollyfen {

void DossierReward::Describe(Fields& fields) {
    fields("type", type);
    fields("amount", amount);
}

void DossierStageRewards::Describe(Fields& fields) {
    fields("stageIndex", stageIndex);
    fields("rewards", rewards);
}

void LocationStageRewardsConfig::Describe(Fields& fields) {
    fields("rewards", rewards);
}

}  // namespace hollyfen
