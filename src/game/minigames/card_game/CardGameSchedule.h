#pragma once

#include "game/minigames/FreeGameCooldown.h"
#include "game/minigames/PaidCredit.h"

/// When the card game can be played, and at what cost.
namespace hollyfen::CardGameSchedule {

/// The game has one product: a credit buys a continue, or a game of either mode.
inline constexpr PaidCredit PaidGames{"CardGamePaidGames"};

/// Each mode has its own.
FreeGameCooldown Cooldown(int cardGameId);

/// Counts a game that starts now. When the free one is due, this is it, and the cooldown begins.
void CountGame(int cardGameId, TimeSpan cooldownLength);

}  // namespace hollyfen::CardGameSchedule
