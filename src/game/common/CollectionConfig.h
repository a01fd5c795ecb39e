#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/RewardData.h"

namespace hollyfen {

class ConfigCheck;

/// The configuration "collectionConfig". Each girl has one set, with her own id.
struct CollectionConfig {
    struct CardSet {
        void Describe(Fields& fields);

        int id = 0;
        std::vector<int> cards;
        /// The first entry is the energy that completing the set pays.
        std::vector<RewardData> collectionRewards;
        std::string nameAlias;
        std::string spriteAlias;
        /// "SetDefaultUnlockCondition" or "SetFirstRoomUnlockCondition".
        std::string conditionName;
        int dropWeight = 0;
        /// The location index that the default condition asks for.
        int roomId = 0;
    };

    struct CardData {
        void Describe(Fields& fields);

        int id = 0;
        /// The card's stars, which a duplicate of it pays.
        int localId = 0;
        std::string spriteAlias;
        int dropWeight = 0;
    };

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);

    std::vector<CardSet> cardSets;
    std::vector<CardData> cardData;
};

}  // namespace hollyfen
