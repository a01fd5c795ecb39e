#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/SlotSignals.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/Countdown.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "platform/Device.h"

namespace hollyfen {

/// The main screen's way into the hack attack, shown while it runs for the player, with the time it has left. A press
/// opens whichever of its windows fits: the intro before the first visit, a result, the wait for one, or the attack.
class HackAttackButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("additionalButton", additionalButton);
        fields("timer", timer);
    }

private:
    void OnCreated() override {
        _button = &GetNode().Require<Button>();
        _connectionExist = Device::Current().isOnline;
        // Both go on while the button is hidden.
        CallEveryFrame(*this, [this] { UpdateVisibility(); });
        CallRepeatedly(*this, 0s, 1s, [this] { _connectionExist = Device::Current().isOnline; });
        _button->onClick.Add(*this, &HackAttackButton::OnButtonClicked);
        Countdown& countdown = Countdown::On(*timer);
        countdown.SetPattern(TotalHoursCountdownPattern);
        countdown.Follow([] {
            static const GameManagerReference<HackAttackManager> hackAttack;
            return hackAttack ? hackAttack->TimeLeft() : TimeSpan::Zero();
        });
        Signals::Subscribe<SlotMachineStateSignal>(*this, &HackAttackButton::OnSlotMachineState);
    }

    void UpdateVisibility() const {
        // Asked every frame: the manager is looked up once, not in the registry each time.
        const HackAttackManager* hackAttack = _hackAttack.Value();
        const bool shown = hackAttack != nullptr && hackAttack->IsTournamentActive() &&
                           !(additionalButton && additionalButton->IsActive());
        SetActive(shown);
    }

    void OnSlotMachineState(const SlotMachineStateSignal& signal) const {
        if (signal.currentState == SlotMachineState::Spinning) {
            _button->SetInteractable(false);
        } else if (signal.currentState == SlotMachineState::Idle) {
            _button->SetInteractable(true);
        }
    }

    void OnButtonClicked() const {
        IWindowManager& windows = GetManager<IWindowManager>();
        const auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
        if (!_connectionExist) {
            windows.Open(WindowsList::ConnectionLostWindow);
        } else if (hackAttack == nullptr) {
            return;
        } else if (hackAttack->IsTournamentActive() && !hackAttack->TutorialShown()) {
            auto sequence = windows.CreateSequence();
            sequence->AddWindow(WindowsList::HackAttackIntroWindow).AddWindow(WindowsList::HackAttackWindow);
            sequence->Start();
        } else if (hackAttack->HasActiveReward()) {
            windows.Open(WindowsList::HackAttackRewardWindow);
        } else if (hackAttack->Ended() && hackAttack->HasId()) {
            windows.Open(WindowsList::HackAttackWaitingResultsWindow);
        } else {
            windows.Open(WindowsList::HackAttackWindow);
        }
    }

    /// While it shows, this button stays hidden.
    OptionalRef<Node> additionalButton;
    Ref<Label> timer;

    Button* _button = nullptr;
    GameManagerReference<HackAttackManager> _hackAttack;
    bool _connectionExist = true;
};

HOLLYFEN_COMPONENT(HackAttackButton);

}  // namespace hollyfen
