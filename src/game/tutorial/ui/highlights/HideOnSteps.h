#pragma once

#include <string>
#include <vector>

#include "game/tutorial/ui/TutorialComponent.h"

namespace hollyfen {

/// Hides its node during the listed steps, and from a listed side event until the next hint is clicked. At every step
/// and after a hint it tells each `ITutorialGated` on its node whether that may show.
class HideOnSteps : public TutorialComponent {
public:
    void Describe(Fields& fields) override;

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
