#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/async/Owner.h"
#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/events/bonusslot/BonusSlotMachineConfig.h"
#include "game/events/bonusslot/ui/BonusReel.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class BonusSlotBetPanel;
class BonusSlotBigWinAnimation;
class BonusWheel;
class SlotMachineWin;
class SpinButton;
class TavelWallet;
struct SwipeSignal;
struct UIContainerSwitchSignal;

enum class BonusSlotMachineState { Idle = 0, Spinning = 1, Stopping = 2 };

/// The summer quest's slot machine: it spins for coins, pays lines by the bet, and turns its wheel on three Bonus
/// symbols. A spin's bet is taken and its line drawn at its start, and its win is owed from then on, so that it is paid
/// even if the window or the game goes while the reels or the wheel still turn.
class BonusSlotMachine final : public Component {
public:
    void Describe(Fields& fields) override;

    BonusSlotMachineState State() const { return _state; }

    void StartRotation();

    /// The big win's overlay, which the window builds a frame after its first, and what builds it sooner when asked.
    void SetBigWinAnimation(BonusSlotBigWinAnimation& animation);
    void SetOverlaysBuilder(Action build) { _buildOverlays = std::move(build); }

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnDestroyed() override;

    void StopRotation();
    void StopReel(std::size_t reel);
    void OnAllReelsStopped();
    void GetReward(const std::function<void(bool)>& callback);
    Task<> TurnWheel(std::function<void(bool)> callback);
    void PayWheel(int multiplier, const std::function<void(bool)>& callback);
    void PlayAnimations(const std::function<void(bool)>& callback);
    void StopAnimations();
    void EndSpin();
    void Draw();
    /// Pays the spin under way now, without its show.
    void Settle();

    void OnQuestCompleted();
    void OnQuestRewarded();
    void OnSwipePerformed(const SwipeSignal& swipe);
    void OnContainerSwitched(const UIContainerSwitchSignal& signal);

    std::vector<Ref<BonusReel>> reels;
    std::vector<BonusReelCell> cells;
    Ref<SpinButton> spinButton;
    Ref<SlotMachineWin> winAmount;
    Ref<BonusSlotBetPanel> betPanel;
    Ref<BonusWheel> bonusWheel;

    /// What the reels draw of `cells`, in the same order.
    std::vector<ReelCell> _looks;
    BonusSlotMachineConfig _config;
    BonusSlotMachineState _state = BonusSlotMachineState::Idle;
    std::int64_t _currentBet = 0;
    /// The line of the spin under way, drawn at its start, and its wheel's multiplier.
    BonusSlotLine _result{};
    int _wheelMultiplier = 0;
    bool _paid = true;
    OwedRewards::Debt _owedWin{};
    Weak<BonusSlotBigWinAnimation> _bigWinAnimation;
    Action _buildOverlays;
    GameManagerReference<TavelWallet> _wallet;
};

}  // namespace hollyfen
