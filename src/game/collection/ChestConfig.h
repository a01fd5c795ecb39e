#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/RewardData.h"

namespace hollyfen {

class ConfigCheck;

/// The configuration "chestConfig". Chest 1 is wooden, 2 golden and 3 diamond.
struct ChestConfig {
    struct ChestReward {
        void Describe(Fields& fields);

        int id = 0;
        std::string nameAlias;
        std::string priceFormula;
        std::string spriteAlias;
        /// Only `Card` entries count, each for as many cards as its amount.
        std::vector<RewardData> rewards;
    };

    void Describe(Fields& fields);
    void Check(ConfigCheck& check) const;

    std::vector<ChestReward> chestData;
};

}  // namespace hollyfen
