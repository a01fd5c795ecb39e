#pragma once

#include <vector>

#include "core/records/Fields.h"
#include "game/common/BonusSlotMachineItem.h"

namespace hollyfen {

struct BonusSlotMachineTripleMultiplier {
    BonusSlotMachineItem item = BonusSlotMachineItem::Anchor;
    float multiplier = 0;

    void Describe(Fields& fields);
};

struct BonusWheelWeight {
    int multiplier = 0;
    int weight = 0;

    void Describe(Fields& fields);
};

/// The configuration "BonusSlotMachineConfig": bets, and wins as factors of the bet.
struct BonusSlotMachineConfig {
    /// For Anchor, Circle and Cocktail in any order.
    float loseMultiplier = 0;
    float jokerMultiplier = 0;
    float jokerDoubleMultiplier = 0;
    /// The base bet by quest number; the last one serves all later quests.
    std::vector<int> minBets;
    /// The steps by which the player raises the base bet.
    std::vector<int> betMultipliers;
    std::vector<BonusSlotMachineTripleMultiplier> multipliers;
    std::vector<BonusWheelWeight> bonusWheelWeights;

    void Describe(Fields& fields);
};

}  // namespace hollyfen
