#pragma once

#include <optional>
#include <string>

// The signals between the tutorial and the features that it introduces.

namespace hollyfen {

class TutorialEvent;
class TutorialStep;

/// A new player begins the first step.
struct OnTutorialStarted {};

struct OnTutorialLoaded {};

struct TutorialStepChangedSignal {
    const TutorialStep& currentStep;
};

struct TutorialStepCompleteSignal {
    /// The step's name.
    std::string value;
    int timeInSeconds = 0;
    /// Counted from 1.
    int stepNumber = 0;
};

struct TutorialCompletedSignal {};

/// A side event, or one sub-event of a group, has begun. The tutorial's own views read the event; a feature reads what
/// it needs of it from the fields after it, and knows nothing of the tutorial's events.
struct TutorialEventFiredSignal {
    const TutorialEvent& tutorialEvent;
    std::string eventName;
    /// The translation key of the guide's words; may be empty.
    std::string text;
    /// Switches the card game's scripted deal on or off, for an event that says so.
    std::optional<bool> setCardTutorial;
};

struct TutorialEventHintTriggeredSignal {
    const TutorialEvent& tutorialEvent;
};

struct TutorialEventHintCompletedSignal {
    const TutorialEvent& tutorialEvent;
    int completeInSeconds = 0;
    /// The event's name, for a hearer that knows nothing of the tutorial's events.
    std::string eventName;
};

/// Ends the running event or sub-event of that name.
struct CompleteEventStep {
    std::string stepName;
};

/// Ends the main step of that name, if the tutorial waits at it.
struct CompleteTutorialStep {
    std::string stepName;
};

/// The slot machine holds its feature from `HintOpened` until `HintClicked`.
struct HintOpened {};
struct HintClicked {};
/// The slot machine goes on after a hint, and the events that the hint showed are over.
struct HintEventsOverSignal {};

struct CloseTutorialWindowSignal {};

/// True locks the main screen's interface for the scripted spins.
struct TutorialUIBlockerSignal {
    bool value = false;
};

/// True while the guide's hint about the slot events is up, which holds their window back.
struct SlotEventsTutorialBlockSignal {
    bool value = false;
};

/// The last scripted spin has started.
struct TutorialSpinsCompletedSignal {};

// What the features fire when the player meets them.
struct TournamentWindowOpened {};
struct TournamentWindowClosed {};
struct ShowEventTutorialSignal {};
struct CardGameTeacherShow {};
struct CrystalsSpendTutorialStart {};
struct CrystalsSpendTutorialFinish {};
struct ShowDossierSignal {};

}  // namespace hollyfen
