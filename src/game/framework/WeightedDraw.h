#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

#include "core/math/Random.h"

// The draw of every reel, wheel, chest and deal. `weightOf` is a pointer to a row's member or a function of the row.
//
// The first row whose running sum reaches the roll wins. A roll of 0 therefore goes to the first row even at weight 0,
// and that row covers one value more than its weight. The shipped tables are balanced with this in mind.
//
// A negative weight counts as 0, and weights past what a roll can reach add nothing more, so that no table, however
// configured, can make a draw that is not a row's.

namespace hollyfen {

/// Whether the total weight itself can be rolled. Where it cannot, the last row covers one value fewer than its weight.
enum class DrawRange { Exclusive, Inclusive };

namespace detail {

template <class Row, class Weight>
std::int64_t WeightOf(const Row& row, Weight weightOf) {
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::invoke(weightOf, row)), 0);
}

}  // namespace detail

template <class Rows, class Weight>
int TotalWeight(const Rows& rows, Weight weightOf) {
    std::int64_t total = 0;
    for (const auto& row : rows) {
        total = std::min<std::int64_t>(total + detail::WeightOf(row, weightOf), std::numeric_limits<int>::max() - 1);
    }
    return static_cast<int>(total);
}

/// The row that a roll selects; null when the weights add up to less than the roll.
template <class Rows, class Weight>
auto PickWeighted(Rows& rows, Weight weightOf, int roll) -> decltype(std::addressof(*std::begin(rows))) {
    std::int64_t left = roll;
    for (auto& row : rows) {
        left -= detail::WeightOf(row, weightOf);
        if (left <= 0) {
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
