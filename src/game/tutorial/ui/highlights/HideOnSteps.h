#pragma once

#include <string>
#include <vector>

#include "core/async/Event.h"
#include "game/tutorial/ui/TutorialComponent.h"

namespace hollyfen {

/// Hides its node during the listed steps, and from a listed side event until the next hint is clicked.
class HideOnSteps : public TutorialComponent {
public:
    void Describe(Fields& fields) override;

    /// Says whether the node may show, at every step and after a hint.
    Event<bool> onSet;

private:
    void OnStarted() override;
    void ApplyStep(const TutorialStep& step) override;
    void OnTutorialEventFired(const TutorialEvent& event) override;
    void OnHintClicked();
    void Allow(bool allowed);

    /// Whether the node shows when the tutorial allows it to.
    virtual bool BelongsOnScreen() const { return true; }

    std::vector<std::string> steps;
    std::vector<std::string> events;
    bool _isEventHintActive = false;
};

}  // namespace hollyfen
