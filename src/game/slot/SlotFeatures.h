#pragma once

#include <set>

#include "game/common/SlotMachineItem.h"

namespace hollyfen {

/// The symbols that may not come onto the reels now, because their feature does not run.
struct SlotFeatures {
    std::set<SlotMachineItem> off;

    /// Asks the slot's branches, each of which knows whether its feature runs. The key never lands.
    static SlotFeatures Current();

    bool Allows(SlotMachineItem item) const { return !off.contains(item); }
};

}  // namespace hollyfen
