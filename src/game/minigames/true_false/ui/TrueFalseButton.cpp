#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/SlotSignals.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "game/minigames/true_false/ui/TurnTimer.h"

namespace hollyfen {
namespace {

/// The quiz's button on the slot screen, with the time left of its host's turn. It shows while the quiz runs and the
/// main screen's controls are up, and cannot be pressed during a spin.
class TrueFalseButton final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("timer", timer);
    }

private:
    void OnStarted() override {
        Button& button = GetNode().Require<Button>();
        button.onClick.Add(*this, &TrueFalseButton::OnButtonClicked);
        Signals::Subscribe<HideMainUISignal>(*this, &TrueFalseButton::OnHideMainUI);
        Signals::Subscribe<SlotMachineStateSignal>(*this, &TrueFalseButton::OnSlotMachineState);
        FollowQuizTurn(*timer, false);
        // Its own node may be off, and the check goes on all the same.
        CallEveryFrame(*this, [this] { UpdateVisibility(); });
        UpdateVisibility();
    }

    void OnHideMainUI(const HideMainUISignal& signal) { _hidden = signal.value; }

    void OnSlotMachineState(const SlotMachineStateSignal& signal) const {
        if (signal.currentState != SlotMachineState::Stopping) {
            GetNode().Require<Button>().SetInteractable(signal.currentState == SlotMachineState::Idle);
        }
    }

    void OnButtonClicked() const { _windows->Open(WindowsList::TrueFalseChestWindow); }

    void UpdateVisibility() const { GetNode().SetActive(_quiz->IsEventActive() && !_hidden); }

    Ref<Label> timer;

    bool _hidden = false;
    GameManagerReference<TrueFalseManager> _quiz;
    GameManagerReference<IWindowManager> _windows;
};

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseButton);

}  // namespace hollyfen
