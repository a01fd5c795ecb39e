/*
 * Carries one spin from the click to the payout. StartRotation charges the bet and has the result
 * drawn before a reel moves, so the reels only act out a line that is already known. ScheduleStop
 * then leads, by timer or through a branch that holds the reels, to StopRotation, and the last
 * reel's landing calls OnAllReelsStopped, which pays and may start the next spin. The state orders
 * all this: a spin starts only from Idle and a stop acts only while Spinning, so of several
 * scheduled stops just the first counts.
 */
#include "game/slot/ui/machine/SlotMachine.h"

#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "game/common/ISpinProvider.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SeasonalPacks.h"
#include "game/common/SlotBranchTable.h"
#include "game/common/SpinOutcome.h"
#include "game/common/TavelWallet.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/Reel.h"
#include "game/common/ui/SlotMachineWin.h"
#include "game/common/ui/SpinButton.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/slot/SlotWindows.h"
#include "game/slot/ui/bets/BetButton.h"
#include "game/slot/ui/branches/SlotBranches.h"
#include "game/slot/ui/counters/SlotBalanceAnimation.h"
#include "game/slot/ui/machine/SlotMoneyParticlesAnimation.h"

namespace hollyfen {
namespace {

// ScheduleStop multiplies this by the reel count, so a change here also moves the moment of the
// first stop.
constexpr Seconds ReelStartGap = 0.1s;
/// Only this keeps the landings in order, so a reel must run through its whole strip in less.
constexpr Seconds ReelStopGap = 500ms;

/// So that no two spins are quite as long.
Seconds RandomStopDelay() {
    return Random::Range(0, 3) * 0.1s;
}

// A missing Event entry, or one without the function, counts as no.
bool EventPaysAnyCount() {
    const SlotBranchTable::Branch* event = SlotBranchTable::Find(SlotMachineItem::Event);
    return event != nullptr && event->startsAtAnyCount && event->startsAtAnyCount();
}

}  // namespace

HOLLYFEN_COMPONENT(SlotMachine);

void SlotMachine::Describe(Fields& fields) {
    fields("reels", reels);
    fields("cells", cells);
    fields("spinButton", spinButton);
    fields("betButton", betButton);
    fields("balanceAnimation", balanceAnimation);
    fields("moneyParticlesAnimation", moneyParticlesAnimation);
    fields("winAmount", winAmount);
    fields("branches", branches);
}

void SlotMachine::OnCreated() {
    // Every reel gets the same strip, so a cell index worked out in StopRotation holds for each of
    // them.
    for (const auto& reel : reels) {
        reel->Initialize(cells);
    }
    spinButton->onButtonClicked.Add(*this, &SlotMachine::StartRotation);
    Signals::Subscribe<HintOpened>(*this, &SlotMachine::OnHintOpened);
    // A click on the hint counts as closing it, and lets a held-back feature start.
    Signals::Subscribe<HintClicked>(*this, &SlotMachine::OnHintClosed);
    Signals::Subscribe<SwipeSignal>(*this, &SlotMachine::OnSwipePerformed);
    Signals::Subscribe<UIContainerSwitchSignal>(*this, &SlotMachine::OnContainerSwitched);
}

// The reels advance by the fixed step and not by the frame time.
void SlotMachine::OnFixedStep() {
    for (const auto& reel : reels) {
        reel->Tick(Engine::FixedStepTime);
    }
}

void SlotMachine::SetState(SlotMachineState state) {
    // Stored before the signal goes out, so a listener that asks CurrentState already gets the new
    // one.
    _state = state;
    Signals::Fire(SlotMachineStateSignal{state});
}

// The reference points into the strip itself, which StopRotation relies on to work out an index. A
// symbol that the strip lacks throws.
const ReelCell& SlotMachine::CellOf(SlotMachineItem item) const {
    const ReelCell* cell = FindBy(cells, &ReelCell::type, item);
    if (cell == nullptr) {
        throw ArgumentError("The reel strip has no " + EnumName(item));
    }
    return *cell;
}

void SlotMachine::StartRotation() {
    if (_state != SlotMachineState::Idle) {
        return;
    }
    const int bet = betButton->CurrentBet();
    // Checked before anything is blocked or announced, so a refused spin leaves the machine idle
    // with no block to undo.
    if (!SlotSpin::Covers(*_wallet, bet)) {
        OfferEnergy();
        return;
    }
    Signals::Fire(BlockInteractableButtonsSignal{true});
    // Stays on until OnAllReelsStopped, longer than the block on the other buttons, which
    // StopRotation lifts.
    spinButton->SetSpinBlocked(true);
    Signals::Fire(SpinStartedSignal{spinButton->AutoSpin(), bet});

    const int level = GetManager<LocationsProgress>().PlayerLocationLevel();
    const SlotLine result =
        _spin.Start(*_wallet, bet, GetManager<ISpinProvider>(), GetManager<ISlotRewardProvider>(), level);
    StartReels();
    ScheduleStop(result);
    SetState(SlotMachineState::Spinning);
    // In auto-spin the next spin follows the landing at once, so the last win is hidden with a
    // delay instead of straight away.
    if (spinButton->AutoSpin()) {
        winAmount->HideWithDelay();
    } else {
        winAmount->Hide();
    }
}

// The window opens only when no seasonal pack was offered. Auto-spin ends in both cases.
void SlotMachine::OfferEnergy() const {
    if (!SeasonalPacks::TryOffer(SeasonalPacks::Shortfall::Energy)) {
        GetManager<IWindowManager>().Open(WindowsList::OutOfEnergyWindow);
    }
    spinButton->StopAutoSpin();
}

// Starts the reels one after another: the first at once, the second after 0.1 s, the third after
// 0.2 s.
void SlotMachine::StartReels() {
    const Sequence starts(*this);
    for (const auto& reel : reels) {
        starts.AppendCallback([reel] { reel->IdleRotation(); }).AppendInterval(ReelStartGap);
    }
}

// Three of a kind may belong to a branch that wants to hold the reels. If its holdReels returns
// true, no timed stop is set and the reels turn until the branch calls land: with no line they
// stop on the drawn result, with a line they stop on that one after a random delay.
void SlotMachine::ScheduleStop(const SlotLine& result) {
    const std::optional<SlotMachineItem> triple = TripleOf(result);
    const SlotBranchTable::Branch* branch = triple ? SlotBranchTable::Find(*triple) : nullptr;
    // The result is captured by value, since a branch may call this long after ScheduleStop has
    // returned.
    const SlotBranchTable::Land land = Guarded(*this, [this, result](const std::optional<SlotLine>& instead) {
        if (instead) {
            StopAfter(RandomStopDelay(), *instead);
        } else {
            StopAfter(0s, result);
        }
    });
    if (branch == nullptr || !branch->holdReels || !branch->holdReels(_spin.Bet(), land)) {
        // The wait covers the staggered starts, so the stop comes after the last reel has begun to
        // turn. With three reels it is 0.3 s plus the random part.
        StopAfter(ReelCount * ReelStartGap + RandomStopDelay(), result);
    }
}

void SlotMachine::StopAfter(Seconds wait, const SlotLine& result) {
    // The line is copied into the callback, as the reference may be gone when the wait is over.
    CallAfter(*this, wait, [this, result] { StopRotation(result); });
}

// Takes the line by value, because a coroutine's reference parameter could dangle after the first
// wait.
Task<> SlotMachine::StopRotation(SlotLine items) {
    if (_state != SlotMachineState::Spinning) {
        co_return;
    }
    // The distance from the strip's start is the cell's index: a symbol first found in the fifth
    // cell gives 4.
    const auto targetOf = [&](std::size_t reel) { return static_cast<int>(&CellOf(items.at(reel)) - cells.data()); };
    // Set before the first wait, so a second stop that arrives meanwhile returns at the check
    // above.
    SetState(SlotMachineState::Stopping);
    // Needs at least one reel, as the subtraction is unsigned.
    const std::size_t last = reels.size() - 1;
    for (std::size_t reel = 0; reel < last; ++reel) {
        reels[reel]->Stop(targetOf(reel));
        co_await Delay(ReelStopGap);
    }
    // Only the last reel reports back. With three reels it is told to stop 1 s after the first.
    reels[last]->Stop(targetOf(last), Guarded(*this, [this, items] { OnAllReelsStopped(items); }));
    Signals::Fire(BlockInteractableButtonsSignal{false});
}

// The order matters: the reward tells whether a feature began, and StartRotation does nothing
// unless the state is Idle again.
void SlotMachine::OnAllReelsStopped(const SlotLine& result) {
    const bool featureStarted = GetReward(result);
    SetState(SlotMachineState::Idle);
    spinButton->SetSpinBlocked(false);
    if (spinButton->Control().SpinsAgain(featureStarted)) {
        StartRotation();
    }
}

bool SlotMachine::GetReward(const SlotLine& result) {
    const int level = GetManager<LocationsProgress>().PlayerLocationLevel();
    const BigInteger coins = _spin.Land(result, GetManager<ISlotRewardProvider>(), level);
    Signals::Fire(OnSlotFired{result});
    if (HasCoins(result)) {
        Signals::Fire(OnSlotRewarded{SlotMachineItem::Wallet});
    }
    // A line that has neither coins nor an empty result gets no such signal from here.
    if (HasCoins(result) || IsNoReward(result)) {
        Signals::Fire<SpinRewardCollectedSignal>();
    }

    // The flag holds only if the event branch may start at any count and is running now. The
    // number of symbols goes along to the feature, as it can then be less than a full line.
    const auto feature = FeatureOf(result, EventPaysAnyCount() && SlotBranchTable::Runs(SlotMachineItem::Event));
    if (feature) {
        StartFeature(*feature, CountOf(result, *feature));
    }
    if (coins > 0) {
        // Coins are shown even when a feature starts too. Only a spin with neither releases the
        // buttons here.
        PayCoins(coins);
    } else if (!feature) {
        Signals::Fire(BlockInteractableButtonsSignal{false});
    }
    Signals::Fire(SpinCompletedSignal{_spin.Bet(), result});
    return feature.has_value();
}

// Auto-spin is stopped for good only if the branch asks for it. Otherwise, and for a feature
// without a table entry, it is just paused.
void SlotMachine::StartFeature(SlotMachineItem feature, int symbols) {
    const SlotBranchTable::Branch* branch = SlotBranchTable::Find(feature);
    if (branch != nullptr && branch->stopsAutoSpin) {
        spinButton->StopAutoSpin();
    } else {
        spinButton->PauseAutoSpin();
    }
    // The bet is read now and stored in the callback, since a start that waits for a hint may run
    // much later.
    Action start = [this, feature, symbols, bet = _spin.Bet()] { branches->Start(feature, symbols, bet); };
    if (branch == nullptr || branch->waitsForHint) {
        DelayCall(std::move(start));
    } else {
        start();
    }
}

void SlotMachine::PayCoins(const BigInteger& coins) const {
    Signals::Fire(SlotAnimationStateSignal{true});
    balanceAnimation->Animate(coins);
    moneyParticlesAnimation->Show([] { Signals::Fire(SlotAnimationStateSignal{false}); });
    winAmount->SetText(coins);
    winAmount->Show();
}

// Holds one callback at most: a second one that comes while the hint is open replaces the first.
void SlotMachine::DelayCall(Action callback) {
    if (_isDelayed) {
        Signals::Fire(SlotAnimationStateSignal{true});
        _currentCallback = std::move(callback);
    } else {
        callback();
    }
}

// The signals go out even if no start was waiting.
void SlotMachine::OnHintClosed() {
    Signals::Fire(SlotAnimationStateSignal{false});
    Signals::Fire<HintEventsOverSignal>();
    // The flag is cleared and the callback taken out before it runs, so a start that gets back to
    // DelayCall runs directly and nothing runs twice.
    _isDelayed = false;
    RunIfSet(std::exchange(_currentCallback, {}));
}

// Vertical swipes leave auto-spin running.
void SlotMachine::OnSwipePerformed(const SwipeSignal& swipe) const {
    if (swipe.value == Direction::Left || swipe.value == Direction::Right) {
        spinButton->StopAutoSpin();
    }
}

void SlotMachine::OnContainerSwitched(const UIContainerSwitchSignal& signal) const {
    // The button is free only when the slot machine is the current container and isSwitched is
    // set. A signal that names the machine with isSwitched false still blocks it.
    spinButton->SetBlocked(signal.currentContainer != ContainerType::SlotMachine || !signal.isSwitched);
}

}  // namespace hollyfen
