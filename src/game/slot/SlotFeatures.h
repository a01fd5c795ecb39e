#pragma once

#include "game/common/SlotMachineItem.h"

namespace hollyfen {

/// The running features, each of which brings its own symbol onto the reels.
struct SlotFeatures {
    bool slotEvent = false;
    bool tournament = false;
    bool masquerade = false;
    bool trueOrFalse = false;

    /// Asks the features' managers. One that is not registered does not run.
    static SlotFeatures Current();

    bool Allows(SlotMachineItem item) const;
};

}  // namespace hollyfen
