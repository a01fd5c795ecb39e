#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class TutorialEvent;

/// Highlights its node during one side event or sub-event, and ends that when `CompleteStep` is called.
class CompleteEventComponent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Closes any open hint too, whether or not the event is running.
    void CompleteStep();

private:
    void OnCreated() override;
    void OnFired(const TutorialEvent& event);
    void OnCompleted(const TutorialEvent& event);

    std::string stepName;
    Task<> _lift;
};

}  // namespace hollyfen
