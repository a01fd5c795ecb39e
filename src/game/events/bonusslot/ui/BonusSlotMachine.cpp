/*
 * Drives a spin of the bonus machine from bet to payout. StartRotation takes the bet, and Draw
 * fixes the line, the wheel's multiplier and the debt for the win before the first reel stops; all
 * that follows only reveals that result. The reels start in a staggered sequence and stop one
 * after another, each landing asking for the next. GetReward then pays the line at once, or after
 * the wheel has turned, and a timed celebration leads to EndSpin, which may start the next spin.
 * Settle pays the debt on each of these paths and on destruction, guarded by a flag.
 */
#include "game/events/bonusslot/ui/BonusSlotMachine.h"

#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "core/async/Wait.h"
#include "core/records/EnumNames.h"
#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/SlotMachineWin.h"
#include "game/common/ui/SpinButton.h"
#include "game/events/bonusslot/BonusPayout.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "game/events/bonusslot/ui/BonusSlotBetPanel.h"
#include "game/events/bonusslot/ui/BonusSlotBigWinAnimation.h"
#include "game/events/bonusslot/ui/BonusWheel.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

// With three reels the starts fall at 0, 0.1 and 0.2 s. One gap follows the last start and one
// more is added, so stopping begins at 0.4 s.
constexpr Seconds ReelStartGap = 0.1s;
constexpr Seconds WinShowTime = 1.67s;
constexpr Seconds LossShowTime = 0.6s;

}  // namespace

HOLLYFEN_COMPONENT(BonusSlotMachine);

void BonusSlotMachine::Describe(Fields& fields) {
    fields("reels", reels);
    fields("cells", cells);
    fields("spinButton", spinButton);
    fields("winAmount", winAmount);
    fields("betPanel", betPanel);
    fields("bonusWheel", bonusWheel);
}

void BonusSlotMachine::SetBigWinAnimation(BonusSlotBigWinAnimation& animation) {
    _bigWinAnimation = &animation;
}

void BonusSlotMachine::OnCreated() {
    // The looks keep the order of the cells, because StopReel finds a symbol's index in the cells
    // and hands it to a reel that knows only the looks.
    for (const BonusReelCell& cell : cells) {
        _looks.push_back(cell.Look());
    }
    for (const auto& reel : reels) {
        reel->Initialize(_looks);
    }
    _config = GetManager<SummerQuestManager>().MachineConfig();
    spinButton->onButtonClicked.Add(*this, &BonusSlotMachine::StartRotation);
    Signals::Subscribe<SwipeSignal>(*this, &BonusSlotMachine::OnSwipePerformed);
    Signals::Subscribe<UIContainerSwitchSignal>(*this, &BonusSlotMachine::OnContainerSwitched);
    Signals::Subscribe<QuestCompletedSignal>(*this, &BonusSlotMachine::OnQuestCompleted);
    Signals::Subscribe<QuestRewardedSignal>(*this, &BonusSlotMachine::OnQuestRewarded);
}

void BonusSlotMachine::OnFixedStep() {
    for (const auto& reel : reels) {
        reel->Tick(Engine::FixedStepTime);
    }
}

void BonusSlotMachine::OnDestroyed() {
    // Covers a machine that goes in mid-spin; after a finished spin this does nothing.
    Settle();
}

void BonusSlotMachine::StartRotation() {
    if (_state != BonusSlotMachineState::Idle) {
        return;
    }
    bonusWheel->HideGlow();
    StopAnimations();
    // Checked before any state changes, so a player who cannot pay stays in Idle with nothing
    // taken. A balance of 100 covers a bet of 100; 99 opens the shop and ends auto spin.
    if (_wallet->GetCurrency(TavelCurrencyType::Money) < betPanel->CurrentBet()) {
        GetManager<IWindowManager>().Open(WindowsList::InappShopWindow);
        spinButton->StopAutoSpin();
        return;
    }
    spinButton->SetSpinBlocked(true);
    // The bet is fixed here for the whole spin. The panel may change its own before the payout,
    // for example when a completed quest resets the step.
    _currentBet = betPanel->CurrentBet();
    Signals::Fire(BonusSpinStartedSignal{spinButton->AutoSpin(), _currentBet});
    _wallet->Decrease(TavelCurrencyType::Money, _currentBet);
    // The line is drawn as the bet is taken, so that its win is owed from then on, whenever the game may end.
    _paid = false;
    Draw();

    const Sequence starts(*this);
    for (const auto& reel : reels) {
        starts.AppendCallback([reel] { reel->IdleRotation(); }).AppendInterval(ReelStartGap);
    }
    starts.AppendInterval(ReelStartGap).AppendCallback([this] { StopRotation(); });

    _state = BonusSlotMachineState::Spinning;
    if (spinButton->AutoSpin()) {
        winAmount->HideWithDelay();
    } else {
        winAmount->Hide();
    }
}

void BonusSlotMachine::Draw() {
    _result = GetManager<IBonusSpinProvider>().GetSpinResult();
    // The wheel's outcome is chosen now, and TurnTo is later told to stop on it. Any other line
    // stores 0.
    _wheelMultiplier = KindOf(_result) == BonusLineKind::BonusTriple ? bonusWheel->GetReward().multiplier : 0;
    const std::int64_t win = KindOf(_result) == BonusLineKind::BonusTriple
                                 ? BonusWheelWin(_wheelMultiplier, _currentBet)
                                 : BonusLineWin(_config, _result, _currentBet);
    // A losing line notes no debt, and the field stays as empty as the last Settle left it.
    if (win > 0) {
        _owedWin = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Money, win));
    }
}

void BonusSlotMachine::Settle() {
    if (_paid) {
        return;
    }
    // Set before the payment, and the debt is moved out of the field, so a second call finds
    // nothing left to pay.
    _paid = true;
    OwedRewards::Pay(std::exchange(_owedWin, {}));
}

void BonusSlotMachine::StopRotation() {
    if (_state != BonusSlotMachineState::Spinning) {
        return;
    }
    _state = BonusSlotMachineState::Stopping;
    StopReel(0);
}

void BonusSlotMachine::StopReel(std::size_t reel) {
    // Takes the first cell of the drawn type: if it is the fifth in the list, the reel gets index
    // 4. A symbol that the strip lacks cannot be landed on, so it throws.
    const auto cell = std::ranges::find(cells, _result.at(reel), &BonusReelCell::type);
    if (cell == cells.end()) {
        throw ArgumentError("The bonus reel strip has no " + EnumName(_result.at(reel)));
    }
    reels.at(reel)->Stop(static_cast<int>(cell - cells.begin()), Guarded(*this, [this, reel] {
                             if (reel + 1 < reels.size()) {
                                 StopReel(reel + 1);
                             } else {
                                 OnAllReelsStopped();
                             }
                         }));
}

void BonusSlotMachine::OnAllReelsStopped() {
    GetReward([this](bool /*won*/) { EndSpin(); });
}

void BonusSlotMachine::GetReward(const std::function<void(bool)>& callback) {
    if (KindOf(_result) == BonusLineKind::BonusTriple) {
        bonusWheel->ShowGlow();
        TurnWheel(callback);
        return;
    }
    // Uses the same config, line and bet as Draw, so that the amount shown matches the debt.
    // Settle comes before the signals, so their listeners run after the payment.
    const std::int64_t win = BonusLineWin(_config, _result, _currentBet);
    Settle();
    Signals::Fire(BonusSpinRewardedSignal{win, _currentBet, false});
    if (win > 0) {
        Signals::Fire(OnBonusSlotRewarded{SlotMachineItem::Wallet});
        winAmount->SetText(win);
        winAmount->Show();
    }
    Signals::Fire(BonusSpinCompletedSignal{_currentBet, _result});
    PlayAnimations(callback);
}

// The callback is taken by value, because the coroutine still needs it after the wheel has turned,
// when a reference to the caller's function could dangle.
Task<> BonusSlotMachine::TurnWheel(std::function<void(bool)> callback) {
    co_await bonusWheel->TurnTo(_wheelMultiplier);
    PayWheel(_wheelMultiplier, callback);
}

void BonusSlotMachine::PayWheel(int multiplier, const std::function<void(bool)>& callback) {
    const std::int64_t win = BonusWheelWin(multiplier, _currentBet);
    Settle();
    Signals::Fire(BonusSpinRewardedSignal{win, _currentBet, true});
    Signals::Fire(OnBonusSlotRewarded{SlotMachineItem::Jackpot});
    winAmount->SetText(win);
    winAmount->Show();
    // A copy, since a big win reports completion only when its show closes. The celebration runs
    // on its own timer meanwhile, and the next spin may have replaced the bet and the line by
    // then.
    const BonusSpinCompletedSignal completed{_currentBet, _result};
    // A big win can come before the window has built its overlays, so they are requested here. If
    // there is still no animation, the spin is reported complete at once.
    if (!_bigWinAnimation && _buildOverlays) {
        _buildOverlays();
    }
    if (multiplier >= BigWinMultiplier && _bigWinAnimation) {
        _bigWinAnimation->StartAnimation(Guarded(*this, [completed] { Signals::Fire(completed); }), {},
                                         {.amount = win, .displayOnly = true});
    } else {
        Signals::Fire(completed);
    }
    PlayAnimations(callback);
}

void BonusSlotMachine::PlayAnimations(const std::function<void(bool)>& callback) {
    const BonusLineKind kind = KindOf(_result);
    const bool celebrates = kind != BonusLineKind::Nothing;
    for (std::size_t i = 0; i < reels.size(); ++i) {
        // When the line pays for its jokers, only the reels that show one celebrate: a reel with
        // an Anchor keeps still. For other winning kinds every reel plays its own symbol.
        if (kind != BonusLineKind::Jokers || _result.at(i) == BonusSlotMachineItem::Joker) {
            if (celebrates) {
                reels[i]->PlayAnimation(_result.at(i));
            }
        }
    }
    CallAfter(*this, celebrates ? WinShowTime : LossShowTime, [this, callback, celebrates] {
        // The reels are cleared before the callback, which can start the next spin right away.
        StopAnimations();
        callback(celebrates);
    });
}

void BonusSlotMachine::StopAnimations() {
    for (const auto& reel : reels) {
        reel->StopAllAnimations();
    }
}

void BonusSlotMachine::EndSpin() {
    // Idle has to be set before StartRotation, which returns at once in any other state.
    _state = BonusSlotMachineState::Idle;
    spinButton->SetSpinBlocked(false);
    if (spinButton->Control().SpinsAgain(false)) {
        StartRotation();
    }
}

void BonusSlotMachine::OnQuestCompleted() {
    // The spin under way still runs to its end and is paid. This block is set apart from the one
    // that EndSpin lifts, and OnQuestRewarded releases it.
    spinButton->StopAutoSpin();
    spinButton->SetBlocked(true);
}

void BonusSlotMachine::OnQuestRewarded() {
    spinButton->SetBlocked(false);
}

void BonusSlotMachine::OnSwipePerformed(const SwipeSignal& swipe) {
    if (swipe.value == Direction::Left || swipe.value == Direction::Right) {
        spinButton->StopAutoSpin();
    }
}

void BonusSlotMachine::OnContainerSwitched(const UIContainerSwitchSignal& signal) {
    // Unblocks only when a switch has finished on the slot machine; a switch still in progress, or
    // to another container, blocks the button.
    spinButton->SetBlocked(!(signal.isSwitched && signal.currentContainer == ContainerType::SlotMachine));
}

}  // namespace hollyfen
