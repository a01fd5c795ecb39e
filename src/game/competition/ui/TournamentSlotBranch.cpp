// The tournament's triple: its points, and the machine goes on once they have been shown.
#include "game/common/SlotSignals.h"
#include "game/common/TournamentSignals.h"
#include "game/framework/Signals.h"
#include "game/slot/SlotBranchTable.h"
#include "game/slot/SpinOutcome.h"

namespace hollyfen {
namespace {

void PayTournamentPoints(SlotBranchHost& slot, const SlotWin& win) {
    Signals::Fire(AddTournamentItemsSignal{win.bet * TournamentPointsPerBet::Symbols, false});
    const auto handBack = Guarded(slot.Lifetime(), [&slot] {
        Signals::Fire(BlockInteractableButtonsSignal{false});
        slot.ResumeAutoSpin();
    });
    Signals::Fire(SlotTournamentRewardedSignal{win.bet, handBack, slot.SymbolSprite(SlotMachineItem::Tournament)});
}

const SlotBranchTable::Entry tournament(SlotMachineItem::Tournament,
                                        {.start = &PayTournamentPoints, .waitsForHint = false});

}  // namespace
}  // namespace hollyfen
