/*
 * Names the weekly configuration's fields and works out the weekly page from it and the bought
 * offer steps. Each configured set becomes either a row of three pictures or one more in the
 * locked count, so the two add up to the number of sets.
 */
#include "game/collection/WeeklyCollectionConfig.h"

#include <algorithm>

namespace hollyfen {

void WeeklyCollectionConfig::WeeklyOfferItem::Describe(Fields& fields) {
    fields("idx", idx);
    fields("spriteAlias", spriteAlias);
}

void WeeklyCollectionConfig::ItemSet::Describe(Fields& fields) {
    fields("id", id);
    fields("items", items);
}

void WeeklyCollectionConfig::Describe(Fields& fields) {
    fields("sets", sets);
}

WeeklyCollectionPageContents WeeklyCollectionContents(const WeeklyCollectionConfig& config,
                                                      const std::vector<BoughtOfferStep>& bought) {
    constexpr int PicturesPerSet = 3;
    WeeklyCollectionPageContents contents;
    for (const auto& set : config.sets) {
        const bool isEarned = std::ranges::any_of(bought, [&set](const BoughtOfferStep& step) {
            // A step outside 0 to 2 has no picture here, so buying step 3 alone leaves the set
            // locked.
            return step.id == set.id && step.idx >= 0 && step.idx < PicturesPerSet;
        });
        if (!isEarned) {
            ++contents.lockedSets;
            continue;
        }
        // Starts as three absent names. Items with `idx` 2 and 0 give name, absent, name, whatever
        // their order in the configuration.
        WeeklyCollectionPageContents::Pictures pictures(PicturesPerSet);
        for (int step = 0; step < PicturesPerSet; ++step) {
            const auto item = std::ranges::find(set.items, step, &WeeklyCollectionConfig::WeeklyOfferItem::idx);
            if (item != set.items.end()) {
                pictures[static_cast<std::size_t>(step)] = item->spriteAlias;
            }
        }
        contents.earned.push_back(std::move(pictures));
    }
    return contents;
}

}  // namespace hollyfen
