/*
 * Decides every frame whether the main screen's quest button shows and whether it can be pressed.
 * Signals from the slot machine and the daily bonus write one shared flag, _isInteractable, where
 * the latest one decides, and UpdateVisibility joins it with the window manager's state. A press
 * opens the intro window, and a countdown on the timer label follows the manager's time left.
 */
#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/DailyBonusSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/events/EventWindows.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

/// The main screen's way to the summer quest, shown while it runs, with the time it has left.
class SummerQuestButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("additionalButton", additionalButton);
        fields("timer", timer);
    }

private:
    void OnCreated() override {
        button->onClick.Add(*this, &SummerQuestButton::OnButtonClicked);
        Signals::Subscribe<SlotMachineStateSignal>(*this, &SummerQuestButton::OnSlotMachineState);
        Signals::Subscribe<DailyBonusStateUpdatedSignal>(*this, &SummerQuestButton::OnDailyBonusState);
        Countdown& countdown = Countdown::On(*timer);
        countdown.SetPattern(TotalHoursCountdownPattern);
        // The manager is looked up anew at each reading, and with none there the countdown reads
        // zero.
        countdown.Follow([] {
            const auto* summerQuest = ManagersHolder::TryGetManager<SummerQuestManager>();
            return summerQuest != nullptr ? summerQuest->GetTimeLeft() : TimeSpan::Zero();
        });
        // Runs while the button is hidden too, so that it comes back by itself.
        UpdateVisibility();
        CallEveryFrame(*this, [this] { UpdateVisibility(); });
    }

    void OnButtonClicked() const { GetManager<IWindowManager>().Open(WindowsList::SummerQuestIntroWindow); }

    // States other than Idle and Spinning leave the flag as it was, so a button locked by a spin
    // stays locked through them.
    void OnSlotMachineState(const SlotMachineStateSignal& signal) {
        if (signal.currentState == SlotMachineState::Idle) {
            _isInteractable = true;
        } else if (signal.currentState == SlotMachineState::Spinning) {
            _isInteractable = false;
        }
    }

    void OnDailyBonusState(const DailyBonusStateUpdatedSignal& signal) {
        switch (signal.value) {
            case DailyBonusState::Spinning:
            case DailyBonusState::Collect:
                _isInteractable = false;
                break;
            case DailyBonusState::IdleFree:
            case DailyBonusState::IdleTimer:
                _isInteractable = true;
                break;
            // Default neither locks nor releases, so the flag keeps its last value.
            case DailyBonusState::Default:
                break;
        }
    }

    void UpdateVisibility() {
        // The manager is tested before it is asked, and an additional button that was not assigned
        // hides nothing.
        const bool shown =
            _summerQuest && _summerQuest->IsActive() && !(additionalButton && additionalButton->IsActive());
        GetNode().SetActive(shown);
        // An open window locks the button whatever the flag says. As this is read each frame,
        // closing the window releases it again without a signal.
        button->SetInteractable(_isInteractable && !GetManager<IWindowManager>().IsOpenAnyWindow());
    }

    Ref<Button> button;
    /// While this is shown, the summer quest's button makes room for it.
    OptionalRef<Node> additionalButton;
    Ref<Label> timer;
    bool _isInteractable = true;
    GameManagerReference<SummerQuestManager> _summerQuest;
};

HOLLYFEN_COMPONENT(SummerQuestButton);

}  // namespace
}  // namespace hollyfen
