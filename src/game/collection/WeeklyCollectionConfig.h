#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

/// The pictures that the party-of-three offers earn for the album: three for each offer.
struct WeeklyCollectionConfig {
    struct WeeklyOfferItem {
        void Describe(Fields& fields);

        /// The step of the offer, from 0 to 2.
        int idx = 0;
        std::string spriteAlias;
    };

    struct ItemSet {
        void Describe(Fields& fields);

        /// The offer's name.
        std::string id;
        std::vector<WeeklyOfferItem> items;
    };

    void Describe(Fields& fields);

    std::vector<ItemSet> sets;
};

/// A bought step of an offer, as the weekly offers record it.
struct BoughtOfferStep {
    std::string id;
    int idx = 0;
};

/// What the weekly page shows: the three picture names of every earned set, an absent name where the set has no
/// picture for that step, and how many sets are still to earn.
struct WeeklyCollectionPageContents {
    using Pictures = std::vector<std::optional<std::string>>;

    std::vector<Pictures> earned;
    int lockedSets = 0;
};

/// One bought step of an offer earns all three of its pictures.
WeeklyCollectionPageContents WeeklyCollectionContents(const WeeklyCollectionConfig& config,
                                                      const std::vector<BoughtOfferStep>& bought);

}  // namespace hollyfen
