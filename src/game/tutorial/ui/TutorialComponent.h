#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace hollyfen {

class TutorialEvent;
class TutorialStep;

/// The base of the components that follow the tutorial. From its first frame on, it hears of the current step and of
/// every later one; a stage without a tutorial counts as one where it is over.
class TutorialComponent : public Component {
protected:
    void OnStarted() override;

    virtual void OnTutorialEventFired(const TutorialEvent& /*event*/) {}
    virtual void OnTutorialStepCompleted() {}
    /// Also runs at the start, when the tutorial is already over.
    virtual void OnTutorialCompleted() {}
    virtual void ApplyStep(const TutorialStep& /*step*/) {}
};

/// The step that waits for the player; null once the tutorial is over.
const TutorialStep* RunningStep();

/// The event or sub-event of that name, if it has fired and not completed.
const TutorialEvent* RunningEvent(std::string_view name);

}  // namespace hollyfen
