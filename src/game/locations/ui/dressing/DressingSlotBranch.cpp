// The dressing's triple: the player picks what the girl wears, and the energy that the choice pays back flies into the
// machine.
#include <functional>

#include "game/common/SlotActivityPoints.h"
#include "game/common/SlotSignals.h"
#include "game/common/TournamentSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/WindowsList.h"
#include "game/slot/SlotBranchTable.h"
#include "game/slot/SpinOutcome.h"

namespace hollyfen {
namespace {

Task<> FinishDressing(Owner& /*machine*/, SlotBranchHost& slot, int payBack, int bet) {
    slot.SetSpinBlocked(true);
    co_await slot.AnimateEnergyPayBack(payBack);

    ISlotActivityPoints& event = slot.Part<ISlotActivityPoints>();
    const bool paysEventPoints = event.ActivitiesPay();
    Task<> eventPoints;
    if (paysEventPoints) {
        eventPoints = event.PayActivity(slot, SlotEventActivityType::Dressing, bet);
    } else {
        Signals::Fire(SlotAnimationStateSignal{false});
        slot.ResumeAutoSpin();
        slot.SetSpinBlocked(false);
    }
    Signals::Fire(EventBlocked{false});
    Signals::Fire<SpinRewardCollectedSignal>();
    if (paysEventPoints) {
        co_await eventPoints;
        slot.ResumeAutoSpin();
    }
}

void StartDressing(SlotBranchHost& slot, const SlotWin& win) {
    const int bet = win.bet;
    const int points = bet * TournamentPointsPerBet::Dressing;
    slot.SetSpinBlocked(true);
    Signals::Fire(SlotAnimationStateSignal{true});
    Signals::Fire(EventBlocked{true});
    Signals::Fire(AddTournamentItemsSignal{points, false});
    const std::function<void(int)> payBack =
        Guarded(slot.Lifetime(), [&slot, bet](int energy) { FinishDressing(slot.Lifetime(), slot, energy, bet); });
    GetManager<IWindowManager>().Open(WindowsList::DressingSelectionWindow, {nullptr, bet, payBack, points});
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Dressing});
}

const SlotBranchTable::Entry dressing(SlotMachineItem::Dressing, {.start = &StartDressing});

}  // namespace
}  // namespace hollyfen
