#pragma once

#include <string>

#include "core/records/Fields.h"

namespace hollyfen {

namespace Meta {

/// What the collection, the calendar and the girls' file pay. The offers and minigames number their rewards otherwise.
enum class RewardType { Chest = 0, Card = 1, Dollars = 2, Energy = 3, Jewels = 4 };

}  // namespace Meta

/// A reward in the collection's configurations.
struct RewardData {
    /// Raises FormatError when `amount` is not a number.
    int Amount() const;

    void Describe(Fields& fields);

    Meta::RewardType type = Meta::RewardType::Chest;
    std::string amount;
};

}  // namespace hollyfen
