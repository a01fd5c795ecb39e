// The tournament's triple: its points, and the machine goes on once they have been shown.
#include "game/common/SlotBranchTable.h"
#include "game/common/SlotSignals.h"
#include "game/common/SpinOutcome.h"
#include "game/common/TournamentSignals.h"
#include "game/competition/TournamentManager.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

// The points are added first, as the bet times the points per bet and without an animation of
// their own. The second signal carries the bet, the sprite and the callback that gives control
// back.
void PayTournamentPoints(SlotBranchHost& slot, const SlotWin& win) {
    Signals::Fire(AddTournamentItemsSignal{win.bet * TournamentPointsPerBet::Symbols, false});
    // The callback captures the slot by reference and can run after this function has returned, so
    // it is tied to the slot's lifetime.
    const auto handBack = Guarded(slot.Lifetime(), [&slot] {
        Signals::Fire(BlockInteractableButtonsSignal{false});
        slot.ResumeAutoSpin();
    });
    Signals::Fire(SlotTournamentRewardedSignal{win.bet, handBack, slot.SymbolSprite(SlotMachineItem::Tournament)});
}

bool TournamentRuns() {
    static const GameManagerReference<TournamentManager> tournaments;
    return tournaments && tournaments->CurrentTournament() != Tournament::None;
}

/// The running tournament's own symbol.
std::optional<int> TournamentLook() {
    if (!TournamentRuns()) {
        return std::nullopt;
    }
    // Past the check above the manager exists. A running tournament without a variant takes look
    // 0, while no tournament at all gives no look.
    const TournamentItem* variant = GetManager<TournamentManager>().CurrentTournamentVariant();
    return variant != nullptr ? variant->idx : 0;
}

const SlotBranchTable::Entry tournament(SlotMachineItem::Tournament, {.start = &PayTournamentPoints,
                                                                      .waitsForHint = false,
                                                                      .runs = &TournamentRuns,
                                                                      .look = &TournamentLook});

}  // namespace
}  // namespace hollyfen
