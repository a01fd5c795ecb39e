#pragma once

#include "core/time/DateTime.h"

namespace hollyfen {

struct CardGameStartedSignal {
    int girlId = 0;
};

/// The rewards have been paid, or the player has given up for good.
struct CardGameCompletedSignal {
    int girlId = 0;
    /// The level reached, counted from 1.
    int stepsAmount = 0;
};

/// The game goes on after a continue.
struct CardGameContinuePurchaseSignal {};

/// A free game has started, and the count of attempts with it.
struct CardGameResetSignal {};

struct FreeCardGamePlayedSignal {
    DateTime nextGameDate;
};

/// A level has been finished.
struct CardGameChangeLevelSignal {
    int level = 0;
};

}  // namespace hollyfen
