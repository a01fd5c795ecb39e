/*
 * Shows or hides a node by comparing the names of steps and side events with two lists. Steps and
 * hint clicks go through `Allow`, which also informs the gated components, while a fired event
 * switches the node directly and arms the next hint click. The variant with a container adds the
 * condition that the main screen stands at that container.
 */
#include "game/tutorial/ui/highlights/HideOnSteps.h"

#include <algorithm>
#include <utility>

#include "core/records/Fields.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/MainScreen.h"
#include "game/common/ui/TutorialGate.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialController.h"

namespace hollyfen {
namespace {

/// For a control that belongs to one of the main screen's containers.
class HideOnStepsWithLocation final : public HideOnSteps {
public:
    void Describe(Fields& fields) override {
        HideOnSteps::Describe(fields);
        fields("containerType", containerType);
    }

private:
    bool BelongsOnScreen() const override { return _switcher->CurrentContainer() == containerType; }

    ContainerType containerType = ContainerType::Location;
    GameManagerReference<IUIContainers> _switcher;
};

}  // namespace

HOLLYFEN_COMPONENT(HideOnSteps);
HOLLYFEN_COMPONENT(HideOnStepsWithLocation);

void HideOnSteps::Describe(Fields& fields) {
    fields("steps", steps);
    fields("events", events);
}

void HideOnSteps::OnStarted() {
    Signals::Subscribe<HintClicked>(*this, &HideOnSteps::OnHintClicked);
    // Catches up with events that fired before this component started.
    if (const GameManagerReference<TutorialController> tutorial; tutorial) {
        for (const TutorialEvent* event : tutorial->CurrentEvents()) {
            OnTutorialEventFired(*event);
        }
    }
    TutorialComponent::OnStarted();
}

void HideOnSteps::ApplyStep(const TutorialStep& step) {
    Allow(std::ranges::count(steps, step.Name()) == 0);
}

void HideOnSteps::OnTutorialEventFired(const TutorialEvent& event) {
    SetActive(std::ranges::count(events, event.Name()) == 0);
    _isEventHintActive = true;
}

void HideOnSteps::OnHintClicked() {
    // Only the first hint click after an event counts; a later one must not show a node that a
    // step has hidden since.
    if (std::exchange(_isEventHintActive, false)) {
        Allow(true);
    }
}

void HideOnSteps::Allow(bool allowed) {
    SetActive(allowed && BelongsOnScreen());
    // They hear the tutorial's answer alone, without `BelongsOnScreen`, and after `SetActive`, so
    // what they set themselves stands.
    for (ITutorialGated* gated : GetNode().GetComponents<ITutorialGated>()) {
        gated->OnTutorialAllows(allowed);
    }
}

}  // namespace hollyfen
