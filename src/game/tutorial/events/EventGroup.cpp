/*
 * Runs a list of sub-events as a chain driven by CompleteEventStep. The trigger fires the group
 * and its first sub-event; each matching step then ends the current one and Advance fires the
 * next, at once or after its countdown. The controller's list holds pointers into _events, so that
 * vector must not change while the group runs.
 */
#include "game/tutorial/events/EventGroup.h"

#include <utility>

#include "core/async/Wait.h"
#include "game/tutorial/TutorialController.h"

namespace hollyfen {

EventGroup::EventGroup(std::string name, std::vector<TutorialEvent> events)
    : TutorialEvent(std::move(name), "", {}, EventType::RegisterOnComplete), _events(std::move(events)) {}

void EventGroup::Initialize() {
    Signals::Subscribe<CompleteEventStep>(*this, &EventGroup::OnCompleteEventStep);
}

void EventGroup::OnTriggered() {
    if (!std::exchange(_isFired, true)) {
        Fire();
        FireCurrent();
    }
}

void EventGroup::OnCompleteEventStep(const CompleteEventStep& signal) {
    if (!_isCurrentShowing || signal.stepName != _events[_currentEventIdx].Name()) {
        return;
    }
    // Cleared first, so a repeated signal for the same step is ignored, also during a countdown.
    _isCurrentShowing = false;
    const TutorialEvent& event = _events[_currentEventIdx];
    if (&event == &_events.back()) {
        OnLastStepCompleting();
    }
    std::erase(_controller->CurrentEvents(), &event);
    Signals::Fire(TutorialEventHintCompletedSignal{event, 0, event.Name()});
    Advance();
}

void EventGroup::FireCurrent() {
    const TutorialEvent& event = _events[_currentEventIdx];
    _isCurrentShowing = true;
    _controller->CurrentEvents().push_back(&event);
    Signals::Fire(event.FiredSignal());
}

void EventGroup::Advance() {
    // With three sub-events, the third completion raises the index to 3 and completes the group.
    if (++_currentEventIdx == _events.size()) {
        Complete();
    } else if (const auto* countdown = _events[_currentEventIdx].Options().Find<CountdownStep>()) {
        CallAfter(*this, Seconds(countdown->time), [this] { FireCurrent(); });
    } else {
        FireCurrent();
    }
}

}  // namespace hollyfen
