#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/SlotSignals.h"
#include "game/common/ui/ReelCell.h"
#include "game/framework/GameManagerReference.h"
#include "game/slot/SlotSpin.h"

namespace hollyfen {

class BetButton;
class Reel;
class SlotBalanceAnimation;
class SlotBranches;
class SlotMachineWin;
class SlotMoneyParticlesAnimation;
class SpinButton;
class TavelWallet;
struct SwipeSignal;
struct UIContainerSwitchSignal;

/// The main slot machine, and the road of one spin: it has its `SlotSpin` take the energy and draw the result, turns
/// and stops the reels, shows the coins and starts the feature. It is idle again as soon as the feature has started;
/// `SlotBranches` plays that.
class SlotMachine final : public Component {
public:
    void Describe(Fields& fields) override;

    SlotMachineState CurrentState() const { return _state; }

    /// Starts a spin if the machine is idle and the energy covers the bet.
    void StartRotation();

    /// The first cell of the strip that shows the symbol. The strip holds every symbol that can be drawn.
    const ReelCell& CellOf(SlotMachineItem item) const;

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void SetState(SlotMachineState state);

    void OfferEnergy() const;
    void StartReels();
    void ScheduleStop(const SlotLine& result);
    void StopAfter(Seconds wait, const SlotLine& result);
    Task<> StopRotation(SlotLine items);
    void OnAllReelsStopped(const SlotLine& result);

    /// Pays the line. True when it started a feature.
    bool GetReward(const SlotLine& result);
    void StartFeature(SlotMachineItem feature, int symbols);
    void PayCoins(const BigInteger& coins) const;

    /// Runs a feature's start now, or when the open tutorial hint is clicked.
    void DelayCall(Action callback);
    void OnHintOpened() { _isDelayed = true; }
    void OnHintClosed();
    void OnSwipePerformed(const SwipeSignal& swipe) const;
    void OnContainerSwitched(const UIContainerSwitchSignal& signal) const;

    std::vector<Ref<Reel>> reels;
    /// The symbol strip, which all reels share.
    std::vector<ReelCell> cells;
    Ref<SpinButton> spinButton;
    Ref<BetButton> betButton;
    Ref<SlotBalanceAnimation> balanceAnimation;
    Ref<SlotMoneyParticlesAnimation> moneyParticlesAnimation;
    Ref<SlotMachineWin> winAmount;
    Ref<SlotBranches> branches;

    GameManagerReference<TavelWallet> _wallet;
    SlotMachineState _state = SlotMachineState::Idle;
    SlotSpin _spin;
    bool _isDelayed = false;
    Action _currentCallback;
};

}  // namespace hollyfen
