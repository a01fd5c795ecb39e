#include <string>

#include "core/async/Wait.h"
#include "core/records/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/MainScreenSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/Highlight.h"

namespace hollyfen {
namespace {

/// Highlights its node during one step, and ends that step when a template's event calls `CompleteStep`.
class CompleteTutorialComponent : public TutorialComponent {
public:
    void Describe(Fields& fields) override {
        fields("stepName", stepName);
        fields("highlights", highlights);
        fields.Method("CompleteStep", *this, &CompleteTutorialComponent::CompleteStep);
    }

    void CompleteStep() {
        if (const TutorialStep* step = RunningStep(); step != nullptr && step->Name() == stepName) {
            step->CompleteStep();
        }
    }

private:
    void ApplyStep(const TutorialStep& step) override {
        Lower();
        if (highlights && step.Name() == stepName) {
            // A frame later, when the components of other steps on this node have had their say.
            _lift = CallAfter(*this, 0s, [this] { SetHighlighted(GetNode(), true); });
        }
    }

    void OnTutorialCompleted() override { Lower(); }

    void Lower() {
        _lift.Cancel();
        if (highlights) {
            SetHighlighted(GetNode(), false);
        }
    }

    std::string stepName;
    /// False for a step that is not ended by touching this node.
    bool highlights = true;
    Task<> _lift;
};

/// Ends its step at a click on the button beside it.
class TutorialStepCompleteButton final : public CompleteTutorialComponent {
    void OnCreated() override {
        GetNode().Require<Button>().onClick.Add(*this, &TutorialStepCompleteButton::CompleteStep);
    }
};

/// Ends its step when the main screen has arrived at the slot machine. The move with which the screen opens goes
/// elsewhere, so a resumed step still waits for the player.
class TutorialStepCompleteSwipe final : public CompleteTutorialComponent {
    void OnCreated() override {
        Signals::Subscribe<UIContainerSwitchSignal>(*this, [this](const UIContainerSwitchSignal& signal) {
            if (signal.isSwitched && signal.currentContainer == ContainerType::SlotMachine) {
                CompleteStep();
            }
        });
    }
};

}  // namespace

HOLLYFEN_COMPONENT(CompleteTutorialComponent);
HOLLYFEN_COMPONENT(TutorialStepCompleteButton);
HOLLYFEN_COMPONENT(TutorialStepCompleteSwipe);

}  // namespace hollyfen
