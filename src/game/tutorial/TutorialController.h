#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "core/time/DateTime.h"
#include "game/common/ContainerType.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialStep.h"

namespace hollyfen {

class DataStorage;
class InputBlocker;

/// Knows how far the player has come through the main tutorial's steps and through its side events.
class TutorialController final : public TutorialProgress {
public:
    static constexpr std::string_view MainScene = "Main";
    static constexpr std::string_view EventPrefix = "tEvent_";
    static constexpr std::string_view TutorialCurrentStepKey = "TutorialCurrentStep";
    static constexpr std::string_view TutorialCompletedKey = "TutorialCompleted";
    /// Saves hold this spelling.
    static constexpr std::string_view TimeCompletedKey = "TimeCompeletedKey";

    /// Starts the tutorial, or resumes it at the stored step.
    TutorialController();

    bool TutorialCompleted() const override { return _tutorialCompleted; }
    /// Null when the tutorial was complete at this start; the last step when it has been completed since.
    const TutorialStep* CurrentStep() const { return _currentStep; }
    /// Whether the tutorial is running and waits at that step.
    bool IsAtStep(std::string_view name) const override;
    /// Whether that step lies before the current one.
    bool IsStepCompleted(std::string_view name) const;
    /// Where the main screen must be for the current step to be playable; nothing once the tutorial is over.
    std::optional<ContainerType> RequiredContainer() const;

    /// The events and sub-events that have fired and not completed, in firing order. The slot machine clears the list
    /// when a hint is closed.
    std::vector<const TutorialEvent*>& CurrentEvents() { return _currentEvents; }
    bool IsEventRunning(std::string_view name) const override;
    bool AnyEventShowing() const override { return !_currentEvents.empty(); }
    std::string ShownEventText() const override;

    /// Whether an event is done for good, which most are from the moment they fire. Always false for a sub-event.
    bool WasEventCompleted(std::string_view name) const override;
    bool EventFired(std::string_view name) const { return WasEventCompleted(name); }

    DateTime LastStepComplete() const { return _lastStepComplete; }
    void SetLastStepComplete(DateTime time);

    /// Ends the main tutorial at once.
    void OnTutorialCompleted();
    void SkipTutorial() { OnTutorialCompleted(); }

private:
    void CreateEvents();
    Task<> InitializeEventsInMainScene();
    void StartSteps();
    const TutorialStep* FindStep(std::string_view name) const;
    void GoToStep(const TutorialStep& step);
    void SetCurrentStep(const TutorialStep& step);
    void LimitInput(bool limited) const;
    int RestartStopwatch();

    void OnStepCompleted(const std::string& name);
    void OnTutorialEventFired(const TutorialEvent& event);
    void OnTutorialEventHintTriggered(const TutorialEvent& event) const;
    void OnTutorialEventCompleted(TutorialEvent& event);

    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<InputBlocker> _inputBlocker;
    bool _tutorialCompleted = false;
    DateTime _lastStepComplete;
    std::vector<TutorialStep> _tutorialSteps;
    const TutorialStep* _currentStep = nullptr;
    std::vector<std::unique_ptr<TutorialEvent>> _tutorialEvents;
    std::vector<const TutorialEvent*> _currentEvents;
};

}  // namespace hollyfen
