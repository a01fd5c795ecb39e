#pragma once

#include "core/async/Owner.h"

namespace hollyfen {

/// What "CardGameWindow" is opened with.
struct CardGameContext {
    static constexpr int TeacherGame = 0;
    static constexpr int LocationGame = 1;

    /// The teacher or girl to play at once; -1 shows the selection page.
    int girlIndex = -1;
    int cardGameId = TeacherGame;
    /// Runs when the window closes.
    Action callback;
};

}  // namespace hollyfen
