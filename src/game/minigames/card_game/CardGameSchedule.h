#pragma once

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

/// When the card game can be played without paying. Each mode has a cooldown of its own.
namespace hollyfen::CardGameSchedule {

/// Zero or less when the free game is due.
TimeSpan TimeToFreeGame(int cardGameId);
bool IsFreeGameDue(int cardGameId);

/// Counts a game that starts now. When the free one is due, this is it, and the cooldown begins.
void CountGame(int cardGameId, TimeSpan cooldown);

// A purchase that arrives when nothing is left to start or to continue is kept, as one game of either mode.
void AddPaidGame();
bool HasPaidGame();
void UsePaidGame();

}  // namespace hollyfen::CardGameSchedule
