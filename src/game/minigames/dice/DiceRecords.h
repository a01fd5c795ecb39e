#pragma once

#include "game/minigames/FreeGameCooldown.h"
#include "game/minigames/PaidCredit.h"

/// What the dice duel keeps in the data storage. A girl's number counts from 0 over the whole game; it is not her id.
namespace hollyfen::DiceRecords {

int GetGirlId(int locationIndex, int girlIndex);

/// The stage that a game begins at. A completed girl is put back to the first.
int TryGetCurrentStage(int girlNumber, int stageCount);
void StoreStage(int girlNumber, int stage);
/// Repeat completions count too.
void CountCompletion(int locationIndex);

FreeGameCooldown Cooldown(int locationIndex);

/// Whether the player has ever bought a continue.
bool IsPayer();
void MarkPayer();

/// Turns that are sure to be won.
inline constexpr PaidCredit PaidContinues{"DicePaidContinuesKey"};
/// Games during the cooldown.
inline constexpr PaidCredit PaidGames{"DicePaidGamesKey"};

}  // namespace hollyfen::DiceRecords
