#pragma once

#include "core/records/Fields.h"

namespace hollyfen {

enum class RewardType { Money = 0, Energy = 1, Chest = 2, Photo = 3 };

/// The reward record that the offers and the minigames share.
struct Reward {
    RewardType type = RewardType::Money;
    int amount = 0;

    friend bool operator==(const Reward&, const Reward&) = default;

    void Describe(Fields& fields);
};

}  // namespace hollyfen
