#pragma once

#include "core/async/Owner.h"

namespace hollyfen {

/// What "DiceGameWindow" is opened with.
struct DiceGameContext {
    /// The girl's position in her location.
    int girlIndex = 0;
    bool showGirlsSelection = false;
    /// Runs once, when the window ends the game and closes.
    Action callback;
};

}  // namespace hollyfen
