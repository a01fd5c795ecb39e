/*
 * Shows or hides the shortcut and, when it is pressed, asks for a switch to the wheel's container.
 * Visibility is worked out afresh from the manager's state, the play-time lock and `_isHidden`,
 * whichever signal prompts it. The slot machine's state and running animations do not hide the
 * button; they are only remembered, and decide whether a press is acted on.
 */
#include "core/Log.h"
#include "engine/ui/Button.h"
#include "game/collection/daily/DailyBonusManager.h"
#include "game/collection/daily/LocationBlock.h"
#include "game/common/IAutoSpin.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SlotSignals.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/SmartTagManager.h"

namespace hollyfen {
namespace {

/// The slot screen's shortcut to the daily wheel. It shows only while a free spin waits.
class DailyBonusButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("dailyBonusContainerType", dailyBonusContainerType);
        fields("locationBlock", locationBlock);
    }

private:
    void OnStarted() override {
        GetNode().Require<Button>().onClick.Add(*this, &DailyBonusButton::OpenDailyBonus);
        Signals::Subscribe<DailyBonusStateUpdatedSignal>(*this, &DailyBonusButton::UpdateButton);
        Signals::Subscribe<DailyBonusUnlockedSignal>(*this, &DailyBonusButton::UpdateButton);
        Signals::Subscribe<HideMainUISignal>(*this, [this](const HideMainUISignal& signal) {
            _isHidden = signal.value;
            UpdateButton();
        });
        Signals::Subscribe<UIContainerSwitchSignal>(
            *this, [this](const UIContainerSwitchSignal& signal) { _isHidden = !signal.isSwitched; });
        // Kept for `OpenDailyBonus` alone, so no visibility update follows.
        Signals::Subscribe<SlotMachineStateSignal>(
            *this, [this](const SlotMachineStateSignal& signal) { _currentState = signal.currentState; });
        Signals::Subscribe<SlotAnimationStateSignal>(
            *this, [this](const SlotAnimationStateSignal& signal) { _blocker = signal.playing; });
        // The signals tell only of changes, so the state that already holds at the start is read
        // here.
        UpdateButton();
    }

    void UpdateButton() const {
        // The lock applies only to the `DailyBonus` container type; for another type
        // `IsLocationAvailable` is true at once.
        SetActive(_dailyBonus && _dailyBonus->State() == DailyBonusState::IdleFree && !_isHidden &&
                  locationBlock->IsLocationAvailable(dailyBonusContainerType));
    }

    void OpenDailyBonus() const {
        const auto* spinButton = FindTagged<IAutoSpin>("SpinBtnTag");
        // A press is acted on only while the reels are idle, with no auto spin, animation or
        // scripted spins in progress, so that the screen does not change in the middle of a spin.
        // Otherwise it is ignored without a message.
        if (spinButton == nullptr) {
            Log::Error("SpinBtn is NULL!!!!!!");
        } else if (_currentState == SlotMachineState::Idle && !spinButton->AutoSpin() && !_blocker &&
                   ScriptedSpinsOver()) {
            Signals::Fire(SwitchUIContainerSignal{dailyBonusContainerType});
        }
    }

    ContainerType dailyBonusContainerType = ContainerType::DailyBonus;
    Ref<LocationBlock> locationBlock;
    GameManagerReference<DailyBonusManager> _dailyBonus;
    SlotMachineState _currentState = SlotMachineState::Idle;
    bool _isHidden = false;
    bool _blocker = false;
};

}  // namespace

HOLLYFEN_COMPONENT(DailyBonusButton);

}  // namespace hollyfen
