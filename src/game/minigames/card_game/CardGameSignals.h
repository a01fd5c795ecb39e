/*
 * Announces that a card game has begun.
 */
#pragma once

namespace hollyfen {

struct CardGameStartedSignal {
    // CardGameWindow sends the opponent's index on the selection page here.
    int girlId = 0;
};

}  // namespace hollyfen
