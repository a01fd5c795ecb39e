#pragma once

#include <functional>
#include <iterator>
#include <memory>

#include "core/math/Random.h"

// The draw of every reel, wheel, chest and deal. `weightOf` is a pointer to a row's member or a function of the row.
//
// The first row whose running sum reaches the roll wins. A roll of 0 therefore goes to the first row even at weight 0,
// and that row covers one value more than its weight. The shipped tables are balanced with this in mind.

namespace hollyfen {

/// Whether the total weight itself can be rolled. Where it cannot, the last row covers one value fewer than its weight.
enum class DrawRange { Exclusive, Inclusive };

template <class Rows, class Weight>
int TotalWeight(const Rows& rows, Weight weightOf) {
    int total = 0;
    for (const auto& row : rows) {
        total += std::invoke(weightOf, row);
    }
    return total;
}

/// The row that a roll selects; null when the weights add up to less than the roll.
template <class Rows, class Weight>
auto PickWeighted(Rows& rows, Weight weightOf, int roll) -> decltype(std::addressof(*std::begin(rows))) {
    for (auto& row : rows) {
        roll -= std::invoke(weightOf, row);
        if (roll <= 0) {
            return std::addressof(row);
        }
    }
    return nullptr;
}

/// Rolls over the total weight; null only when there are no rows.
template <class Rows, class Weight>
auto* DrawWeighted(Rows& rows, Weight weightOf, DrawRange range = DrawRange::Exclusive) {
    const int bound = TotalWeight(rows, weightOf) + (range == DrawRange::Inclusive ? 1 : 0);
    return PickWeighted(rows, weightOf, Random::Range(0, bound));
}

/// A roll from 0 to 99, for tables and chances given in percent.
inline int RollPercent() {
    return Random::Range(0, 100);
}

}  // namespace hollyfen
