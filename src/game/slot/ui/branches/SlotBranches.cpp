/*
 * Starts the feature that a spin has won and pays the two features registered here, energy and
 * jackpot. `Start` finds the branch in `SlotBranchTable` and hands it this component as host
 * together with the win. Both payouts run as coroutines: they note the prize as a debt, play their
 * animation with a callback that pays the debt, and then let auto spin go on. The remaining
 * methods pass a branch's requests on to the machine parts bound in `Describe`.
 */
#include "game/slot/ui/branches/SlotBranches.h"

#include "core/Log.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/SlotBranchTable.h"
#include "game/common/SlotSignals.h"
#include "game/common/SpinOutcome.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/SlotMachineWin.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/common/ui/SlotRewardsAnimation.h"
#include "game/common/ui/SpinButton.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/slot/ui/bets/BetButton.h"
#include "game/slot/ui/machine/SlotEnergyPayBackAnimation.h"
#include "game/slot/ui/machine/SlotMachine.h"

namespace hollyfen {
namespace {

int PlayerLevel() {
    return GetManager<LocationsProgress>().PlayerLocationLevel();
}

/// A game that ends while the win is on show pays it at the next start, so the debt is saved at once.
OwedRewards::Debt NoteOwed(TavelCurrencyType currency, const BigInteger& amount) {
    // The debt is noted before the signal, so it already exists when the save is made.
    const OwedRewards::Debt debt = OwedRewards::Note(OwedReward::Currency(currency, amount));
    Signals::Fire<SaveGameSignal>();
    return debt;
}

// `win` is taken by value because the coroutine goes on after `Start` has returned, when the
// `SlotWin` built there is gone.
Task<> PayEnergy(SlotBranches& slot, SlotWin win) {
    // The reward for a full line is multiplied by the bet: a reward of 10 at bet 3 owes 30 energy.
    const BigInteger energy =
        GetManager<ISlotRewardProvider>().GetReward(SlotMachineItem::Energy, PlayerLevel(), ReelCount) * win.bet;
    Signals::Fire(BlockInteractableButtonsSignal{true});
    const OwedRewards::Debt debt = NoteOwed(TavelCurrencyType::Energy, energy);
    const auto credit = Guarded(slot, [debt] { OwedRewards::Pay(debt); });
    // The flight is kept as a task and awaited below, so `OnSlotRewarded` goes out without waiting
    // for the icons to arrive.
    const Task<> flight = SlotRewardsAnimation::Fly(slot, WindowsList::SlotFlyAnimationEnergy, {energy, credit});
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Energy});
    co_await flight;

    Signals::Fire<SpinRewardCollectedSignal>();
    slot.Spin().ResumeAutoSpin();
    Signals::Fire(BlockInteractableButtonsSignal{false});
}

// The spin button stays blocked from here until the overlay is done, and
// `SlotAnimationStateSignal` brackets the same stretch, so each must be undone at the end.
Task<> PayJackpot(SlotBranches& slot, SlotWin win) {
    Log::Info("Jackpot!");
    SpinButton& spinButton = slot.Spin();
    spinButton.SetBlocked(true);
    Signals::Fire(SlotAnimationStateSignal{true});
    // A jackpot of 500 per bet at bet 2 comes to 1000 coins.
    const BigInteger coins = JackpotPerBet(GetManager<ISlotRewardProvider>(), PlayerLevel()) * win.bet;
    slot.WinAmount().SetJackpot();
    slot.WinAmount().Show();
    // The overlay waits for a tap, and a player who leaves the game meanwhile has won it all the same.
    const OwedRewards::Debt debt = NoteOwed(TavelCurrencyType::Money, coins);
    co_await GetManager<SlotOverlays>().jackpot->Play({coins}, Guarded(slot, [debt] { OwedRewards::Pay(debt); }));

    Signals::Fire<SpinRewardCollectedSignal>();
    spinButton.SetBlocked(false);
    spinButton.ResumeAutoSpin();
    // Unlike the energy payout, the jackpot reports its reward after the animation, not at its
    // start.
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Jackpot});
    Signals::Fire(SlotAnimationStateSignal{false});
}

// The machine's own two features, on the one host there is.
void StartEnergy(SlotBranchHost& host, const SlotWin& win) {
    // The downcast holds only while `SlotBranches` is the one class behind `SlotBranchHost`; with
    // another host it would be undefined behaviour.
    PayEnergy(static_cast<SlotBranches&>(host), win);
}

void StartJackpot(SlotBranchHost& host, const SlotWin& win) {
    PayJackpot(static_cast<SlotBranches&>(host), win);
}

// Constructing these objects at namespace scope registers the two features, so nothing has to call
// a setup function.
const SlotBranchTable::Entry energy(SlotMachineItem::Energy, {.start = &StartEnergy, .waitsForHint = false});
const SlotBranchTable::Entry jackpot(SlotMachineItem::Jackpot, {.start = &StartJackpot});

}  // namespace

HOLLYFEN_COMPONENT(SlotBranches);

void SlotBranches::Describe(Fields& fields) {
    fields("spinButton", spinButton);
    fields("betButton", betButton);
    fields("slotMachine", slotMachine);
    fields("winAmount", winAmount);
    fields("energyPayBackAnimation", energyPayBackAnimation);
}

void SlotBranches::ResumeAutoSpin() {
    spinButton->ResumeAutoSpin();
}

void SlotBranches::SetSpinBlocked(bool blocked) {
    spinButton->SetBlocked(blocked);
}

void SlotBranches::SetBetBlocked(bool blocked) {
    betButton->blocker = blocked;
}

Sprite SlotBranches::SymbolSprite(SlotMachineItem symbol) const {
    return slotMachine->CellOf(symbol).CurrentSprite(false);
}

Sprite SlotBranches::ExtraSymbolSprite(SlotMachineItem symbol, int index) const {
    return slotMachine->CellOf(symbol).AdditionalSprite(index, false);
}

Task<> SlotBranches::AnimateEnergyPayBack(int energy) {
    co_await energyPayBackAnimation->Animate(energy);
}

// The `SlotWin` passed on is a temporary that ends with this call, so a branch that suspends must
// copy it. A feature without a registered branch throws `ArgumentError`.
void SlotBranches::Start(SlotMachineItem feature, int symbols, int bet) {
    const SlotBranchTable::Branch* branch = SlotBranchTable::Find(feature);
    if (branch == nullptr) {
        throw ArgumentError(EnumName(feature) + " starts no feature");
    }
    branch->start(*this, {feature, symbols, bet});
}

}  // namespace hollyfen
