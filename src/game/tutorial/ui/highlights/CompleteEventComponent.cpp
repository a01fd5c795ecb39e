#include "game/tutorial/ui/highlights/CompleteEventComponent.h"

#include "core/async/Wait.h"
#include "core/records/Fields.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/Highlight.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(CompleteEventComponent);

void CompleteEventComponent::Describe(Fields& fields) {
    fields("stepName", stepName);
    fields.Method("CompleteStep", *this, &CompleteEventComponent::CompleteStep);
}

void CompleteEventComponent::CompleteStep() {
    Signals::Fire(CompleteEventStep{stepName});
}

void CompleteEventComponent::OnCreated() {
    Signals::Subscribe<TutorialEventFiredSignal>(
        *this, [this](const TutorialEventFiredSignal& signal) { OnFired(signal.tutorialEvent); });
    Signals::Subscribe<TutorialEventHintCompletedSignal>(
        *this, [this](const TutorialEventHintCompletedSignal& signal) { OnCompleted(signal.tutorialEvent); });
    if (const TutorialEvent* event = RunningEvent(stepName)) {
        OnFired(*event);
    }
}

void CompleteEventComponent::OnFired(const TutorialEvent& event) {
    if (event.Name() == stepName) {
        _lift = CallAfter(*this, 0s, [this] { SetHighlighted(GetNode(), true); });
    }
}

void CompleteEventComponent::OnCompleted(const TutorialEvent& event) {
    if (event.Name() == stepName) {
        _lift.Cancel();
        SetHighlighted(GetNode(), false);
    }
}

}  // namespace hollyfen
