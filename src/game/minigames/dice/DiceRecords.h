#pragma once

#include "core/time/DateTime.h"

/// What the dice duel keeps in the data storage. A girl's number counts from 0 over the whole game; it is not her id.
namespace hollyfen::DiceRecords {

int GetGirlId(int locationIndex, int girlIndex);

/// The stage that a game begins at. A completed girl is put back to the first.
int TryGetCurrentStage(int girlNumber, int stageCount);
void StoreStage(int girlNumber, int stage);
/// Repeat completions count too.
void CountCompletion(int locationIndex);

/// When the location's next free game is due, in local time. The first is due at once.
DateTime CooldownEnd(int locationIndex);
void StoreCooldownEnd(int locationIndex, DateTime end);

/// Whether the player has ever bought a continue.
bool IsPayer();
void MarkPayer();

/// Something paid for, which is kept until the player has had it.
enum class Credit {
    /// A turn that is sure to be won.
    Continue,
    /// A game during the cooldown.
    Game,
};

bool HasCredit(Credit credit);
void AddCredit(Credit credit);
/// Does nothing when there is none.
void SpendCredit(Credit credit);

}  // namespace hollyfen::DiceRecords
