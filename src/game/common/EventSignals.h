#pragma once

#include <optional>

namespace hollyfen {

/// The slot event aims at a new milestone.
struct SlotEventChangeSignal {};

struct AddCandyTaleItemsSignal {
    int amount = 0;
};

/// A bought masquerade chest has been paid out; this is only for showing it.
struct HalloweenChestOpenedSignal {
    int money = 0;
    int energy = 0;
    std::optional<int> clothId;
};

}  // namespace hollyfen
