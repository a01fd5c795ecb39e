#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

/// What the party-of-three offers sell, step by step.
struct PartyForThreeConfig {
    static constexpr std::string_view ConfigName = "PartyForThreeConfig";

    /// One step. Its rewards are whole numbers written as text: coins, energy and a chest id.
    struct Item {
        int id = 0;
        std::string moneyReward;
        std::string energyReward;
        std::string chestReward;
        /// Bought in the store rather than free.
        bool isInApp = false;

        void Describe(Fields& fields);
    };

    struct Offer {
        std::string productId;
        /// The weekly offer's name.
        std::string alias;
        std::string windowAlias;
        std::string buttonAlias;
        /// The ids of its steps, which follow each other in the order of `items`.
        std::vector<int> offers;

        void Describe(Fields& fields);
    };

    std::vector<Item> items;
    std::vector<Offer> offers;

    void Describe(Fields& fields);
};

}  // namespace hollyfen
