/*
 * Connects a component to the tutorial's signals and gives lookups for what is running now.
 * OnStarted subscribes and then applies the current step itself, so a component that starts in the
 * middle of a step still catches up.
 */
#include "game/tutorial/ui/TutorialComponent.h"

#include <algorithm>

#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialController.h"

namespace hollyfen {

void TutorialComponent::OnStarted() {
    // Subscribed ahead of the check below, because side events can still fire when no main step is
    // running.
    Signals::Subscribe<TutorialEventFiredSignal>(
        *this, [this](const TutorialEventFiredSignal& signal) { OnTutorialEventFired(signal.tutorialEvent); });

    const TutorialStep* step = RunningStep();
    if (step == nullptr) {
        OnTutorialCompleted();
        return;
    }
    Signals::Subscribe<TutorialStepChangedSignal>(
        *this, [this](const TutorialStepChangedSignal& signal) { ApplyStep(signal.currentStep); });
    Signals::Subscribe<TutorialStepCompleteSignal>(*this, &TutorialComponent::OnTutorialStepCompleted);
    Signals::Subscribe<TutorialCompletedSignal>(*this, &TutorialComponent::OnTutorialCompleted);
    ApplyStep(*step);
}

const TutorialStep* RunningStep() {
    const GameManagerReference<TutorialController> tutorial;
    // A missing controller and a finished tutorial both give null, which OnStarted treats as
    // completed.
    return tutorial && !tutorial->TutorialCompleted() ? tutorial->CurrentStep() : nullptr;
}

const TutorialEvent* RunningEvent(std::string_view name) {
    const GameManagerReference<TutorialController> tutorial;
    if (!tutorial) {
        return nullptr;
    }
    const auto& events = tutorial->CurrentEvents();
    const auto found = std::ranges::find(events, name, &TutorialEvent::Name);
    // The list holds pointers, so this returns the event itself, not a copy.
    return found != events.end() ? *found : nullptr;
}

}  // namespace hollyfen
