/*
 * Runs the main tutorial as a list of steps with one current step, and beside it a set of one-time
 * events. A completed step leads through OnStepCompleted and GoToStep to SetCurrentStep, where the
 * step is stored if it asks for that, then announced, and the input limited. Events take their own
 * path from fired to completed, even when the main tutorial is over. Progress lives in
 * DataStorage, so a restart picks up from the stored step and the event flags; both paths share
 * one stopwatch.
 */
#include "game/tutorial/TutorialController.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "engine/scene/Stage.h"
#include "game/common/InputBlocker.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/tutorial/TutorialScript.h"

namespace hollyfen {
namespace {

std::string FlagKey(std::string_view eventName) {
    return fmt::format("{}{}", TutorialController::EventPrefix, eventName);
}

/// The same, for a look-up: the buttons that wait for a part of the tutorial ask several times a frame.
std::string_view FlagKeyToRead(std::string_view eventName) {
    // The buffer is reused to spare an allocation per call, so the view holds only until the next
    // call on the same thread. The name Raid gives tEvent_Raid.
    thread_local std::string key;
    key.assign(TutorialController::EventPrefix).append(eventName);
    return key;
}

}  // namespace

// Both initialisers read _dataStorage, so it must stay declared before the fields they fill. With
// no stored time the stopwatch starts from now.
TutorialController::TutorialController()
    : _tutorialCompleted(_dataStorage->TryGetData<bool>(TutorialCompletedKey).value_or(false)),
      _lastStepComplete(_dataStorage->TryGetData(TimeCompletedKey, Clock::Now())) {
    CreateEvents();
    Signals::Subscribe<HintEventsOverSignal>(*this, [this] { _currentEvents.clear(); });
    Signals::Subscribe<CompleteTutorialStep>(*this, [this](const CompleteTutorialStep& signal) {
        // A signal for a step other than the current one is dropped, so a late or repeated signal
        // cannot skip a step.
        if (IsAtStep(signal.stepName)) {
            _currentStep->CompleteStep();
        }
    });
    if (_tutorialCompleted) {
        // The blocker outlives a restart, and the run before may have been left inside a step.
        LimitInput(false);
    } else {
        StartSteps();
    }
}

bool TutorialController::IsAtStep(std::string_view name) const {
    return !_tutorialCompleted && _currentStep->Name() == name;
}

bool TutorialController::IsStepCompleted(std::string_view name) const {
    const TutorialStep* step = FindStep(name);
    // Both pointers lie in the _tutorialSteps array, so comparing them compares positions in the
    // script. The list is empty when the tutorial was complete at the start, and then every name
    // counts as completed; otherwise an unknown name does not.
    return _tutorialSteps.empty() || (step != nullptr && step < _currentStep);
}

std::optional<ContainerType> TutorialController::RequiredContainer() const {
    if (_tutorialCompleted) {
        return std::nullopt;
    }
    return IsAtStep(FirstSpinStep) ? ContainerType::SlotMachine : ContainerType::Location;
}

bool TutorialController::IsEventRunning(std::string_view name) const {
    return Includes(_currentEvents, name, &TutorialEvent::Name);
}

std::string TutorialController::ShownEventText() const {
    for (const TutorialEvent* event : _currentEvents) {
        if (event != nullptr && !event->Localization().empty()) {
            return event->Localization();
        }
    }
    return {};
}

bool TutorialController::WasEventCompleted(std::string_view name) const {
    return _dataStorage && _dataStorage->TryGetData<bool>(FlagKeyToRead(name)).value_or(false);
}

void TutorialController::SetLastStepComplete(DateTime time) {
    _lastStepComplete = time;
    _dataStorage->PutData(TimeCompletedKey, time);
}

void TutorialController::OnTutorialCompleted() {
    _tutorialCompleted = true;
    _dataStorage->PutData(TutorialCompletedKey, true);
    Signals::Fire(TutorialCompletedSignal{});
    LimitInput(false);
}

void TutorialController::CreateEvents() {
    _tutorialEvents = MakeTutorialEvents();
    for (const auto& event : _tutorialEvents) {
        if (!WasEventCompleted(event->Name())) {
            event->onFired.Add(*this, &TutorialController::OnTutorialEventFired);
            event->hintTriggered.Add(*this, &TutorialController::OnTutorialEventHintTriggered);
            // The event passes itself as const, but the handler has to remove listeners from it,
            // so the closure keeps a mutable reference.
            event->completed.Add(*this, [this, &event = *event] { OnTutorialEventCompleted(event); });
        }
    }
    InitializeEventsInMainScene();
}

Task<> TutorialController::InitializeEventsInMainScene() {
    Stage* stage = Ambient<Stage>::Find();
    // Another scene may load first, so the name is checked again after each load. With no stage
    // the events are initialised without waiting.
    while (stage != nullptr && stage->SceneName() != MainScene) {
        co_await WaitFor(stage->onSceneLoaded);
    }
    for (const auto& event : _tutorialEvents) {
        if (!WasEventCompleted(event->Name())) {
            event->Initialize();
        }
    }
}

void TutorialController::StartSteps() {
    // _currentStep and the countdown callbacks point into this vector, so it must not grow or be
    // replaced once a step is current.
    _tutorialSteps = MakeTutorialSteps();
    for (TutorialStep& step : _tutorialSteps) {
        step.onStepCompleted.Add(*this, &TutorialController::OnStepCompleted);
    }
    const auto stored = _dataStorage->TryGetShared<TutorialStep>(TutorialCurrentStepKey);
    if (!stored) {
        Signals::Fire(OnTutorialStarted{});
    }
    // A step that this version does not have could never be completed.
    const TutorialStep* resumed = stored ? FindStep(stored->Name()) : nullptr;
    // Only the name is taken from the stored step; its text and options come from the current
    // script.
    SetCurrentStep(resumed != nullptr ? *resumed : _tutorialSteps.front());
    Signals::Fire(OnTutorialLoaded{});
}

const TutorialStep* TutorialController::FindStep(std::string_view name) const {
    return FindBy(_tutorialSteps, &TutorialStep::Name, name);
}

void TutorialController::GoToStep(const TutorialStep& step) {
    SetCurrentStep(step);
    // Runs after SetCurrentStep so that this step replaces the one stored there. The name must
    // exist in the script, since the result is dereferenced.
    if (const auto* write = step.Options().Find<WriteStepOption>()) {
        _dataStorage->PutData(TutorialCurrentStepKey, *FindStep(write->stepToWrite));
    }
    if (const auto* countdown = step.Options().Find<CountdownStep>()) {
        CallAfter(*this, Seconds(countdown->time), [this, &step] {
            // The player may have moved on before the time is up. Completing the old step then
            // would make the row after it current again and throw the tutorial back.
            if (_currentStep == &step) {
                step.CompleteStep();
            }
        });
    }
}

void TutorialController::SetCurrentStep(const TutorialStep& step) {
    _currentStep = &step;
    if (step.ShouldSave()) {
        _dataStorage->PutData(TutorialCurrentStepKey, step);
    }
    Signals::Fire(TutorialStepChangedSignal{step});
    Log::Info("{}", step.Name());
    // A listener may already have completed the step.
    LimitInput(!_tutorialCompleted && !_currentStep->Options().Has<AllowAnyInput>());
}

void TutorialController::LimitInput(bool limited) const {
    if (!_inputBlocker) {
        return;
    }
    if (limited) {
        _inputBlocker->SetRaycastLayer();
    } else {
        _inputBlocker->SetDefaultRaycastLayer();
    }
}

/// The seconds since the last step or event was completed, the time that the game was closed included.
int TutorialController::RestartStopwatch() {
    const DateTime now = Clock::Now();
    const int seconds = static_cast<int>((now - _lastStepComplete).Ticks() / TimeSpan::TicksPerSecond);
    SetLastStepComplete(now);
    return seconds;
}

void TutorialController::OnStepCompleted(const std::string& name) {
    // A skipped tutorial leaves its step current, and moving on from there would limit the input again.
    if (_tutorialCompleted) {
        return;
    }
    // The index plus one serves twice: as the step's number counted from 1 and as the index of the
    // next step. Step1_Greetings at index 0 reports 1, and index 1 is Step2_GirlsInfo. The last of
    // the 14 steps gives 14, where there is no next step, and the tutorial ends.
    const int stepNumber = static_cast<int>(FindStep(name) - _tutorialSteps.data()) + 1;
    Signals::Fire(TutorialStepCompleteSignal{name, RestartStopwatch(), stepNumber});
    if (const TutorialStep* next = FindAt(_tutorialSteps, stepNumber)) {
        GoToStep(*next);
    } else {
        OnTutorialCompleted();
    }
}

void TutorialController::OnTutorialEventFired(const TutorialEvent& event) {
    if (event.Type() == TutorialEvent::EventType::RegisterOnFire) {
        // The listeners stay until completion, so a second Fire can still arrive; the stored flag
        // keeps it from entering the list twice.
        if (WasEventCompleted(event.Name())) {
            return;
        }
        _dataStorage->PutData(FlagKey(event.Name()), true);
    }
    _currentEvents.push_back(&event);
    Signals::Fire(event.FiredSignal());
}

void TutorialController::OnTutorialEventHintTriggered(const TutorialEvent& event) const {
    Signals::Fire(TutorialEventHintTriggeredSignal{event});
}

void TutorialController::OnTutorialEventCompleted(TutorialEvent& event) {
    Signals::Fire(TutorialEventHintCompletedSignal{event, RestartStopwatch(), event.Name()});
    if (event.Type() == TutorialEvent::EventType::RegisterOnComplete) {
        _dataStorage->PutData(FlagKey(event.Name()), true);
    }
    std::erase(_currentEvents, &event);
    event.completed.RemoveAll(*this);
    event.onFired.RemoveAll(*this);
}

}  // namespace hollyfen
