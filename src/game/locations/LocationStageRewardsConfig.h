#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

struct DossierReward {
    void Describe(Fields& fields);

    /// The name of a `Meta::RewardType`.
    std::string type;
    int amount = 0;
};

struct DossierStageRewards {
    void Describe(Fields& fields);

    /// The number of stages bought.
    int stageIndex = 0;
    std::vector<DossierReward> rewards;
};

/// The configuration "LocationStageRewardsConfig": what the girls' file pays after a stage.
struct LocationStageRewardsConfig {
    void Describe(Fields& fields);

    std::vector<DossierStageRewards> rewards;
};

}  // namespace hollyfen
