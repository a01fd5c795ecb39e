#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/common/TutorialSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialEvent.h"

namespace hollyfen {

class TutorialController;

/// Plays sub-events one after another, and is done only once the last has completed. Its place is not saved: a group
/// left unfinished starts over at its next trigger in a later run.
class EventGroup : public TutorialEvent {
public:
    EventGroup(std::string name, std::vector<TutorialEvent> events);

    void Initialize() override;

protected:
    void OnTriggered();

private:
    /// Runs before the last sub-event is announced as completed.
    virtual void OnLastStepCompleting() {}

    void OnCompleteEventStep(const CompleteEventStep& signal);
    void FireCurrent();
    void Advance();

    std::vector<TutorialEvent> _events;
    std::size_t _currentEventIdx = 0;
    bool _isFired = false;
    /// False before the trigger and during a sub-event's delay, when there is nothing on screen to complete.
    bool _isCurrentShowing = false;
    GameManagerReference<TutorialController> _controller;
};

/// A group that a signal starts.
template <class Trigger>
class TriggeredGroup : public EventGroup {
public:
    using EventGroup::EventGroup;

    void Initialize() override {
        EventGroup::Initialize();
        Signals::Subscribe<Trigger>(*this, &TriggeredGroup::OnTriggered);
    }
};

}  // namespace hollyfen
