/*
 * Shares one bubble and one label between tutorial texts and a list of spoken lines. Activate
 * fills _steps and starts at the first line, a tap runs Advance, and the tap after the last line
 * closes the bubble and runs the callback. Tutorial texts come in through signals, bypass _steps,
 * and leave when the hint is completed.
 */
#include "game/secretroom/teachersday/ui/TeacherDialogController.h"

#include "core/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/secretroom/SecretRoomManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(TeacherDialogController);

void TeacherDialogController::Describe(Fields& fields) {
    fields("tutorialPhrases", tutorialPhrases);
    fields("startPhrases", startPhrases);
    fields("completePhrases", completePhrases);
    fields("dialogText", dialogText);
    fields("bubble", bubble);
    fields("backLockButton", backLockButton);
}

void TeacherDialogController::OnCreated() {
    backLockButton->onClick.Add(*this, &TeacherDialogController::Advance);
    bubble->SetActive(false);
    Signals::Subscribe<TutorialEventFiredSignal>(*this, &TeacherDialogController::OnTutorialEvent);
    // An event that fired before this component subscribed would be missed, so its text is fetched
    // here; an empty one leaves the bubble closed.
    if (const auto* tutorial = ManagersHolder::TryGetManager<TutorialProgress>()) {
        ShowStep(tutorial->ShownEventText());
    }
    Signals::Subscribe<TutorialEventHintCompletedSignal>(*this, [this] { bubble->SetActive(false); });
}

void TeacherDialogController::OnTutorialEvent(const TutorialEventFiredSignal& signal) const {
    ShowStep(signal.text);
}

void TeacherDialogController::ShowStep(const std::string& text) const {
    if (text.empty()) {
        return;
    }
    bubble->SetActive(true);
    dialogText->SetText(Translate(text));
}

void TeacherDialogController::Activate(DialogType type, Action callback) {
    _callback = std::move(callback);
    _currentStep = 0;
    auto& room = GetManager<SecretRoomManager>();
    bubble->SetActive(!room.teacherQuestBubbleShown);
    room.teacherQuestBubbleShown = true;
    switch (type) {
        case DialogType::Greetings:
            // One phrase is picked, so the greeting is over after a single tap. The empty list is
            // caught first, as it holds nothing to pick.
            _steps = startPhrases.empty() ? std::vector<std::string>() : std::vector{Random::Pick(startPhrases)};
            break;
        case DialogType::Finish:
            _steps = completePhrases.empty() ? std::vector<std::string>() : std::vector{Random::Pick(completePhrases)};
            break;
        case DialogType::Tutorial:
            _steps = tutorialPhrases;
            break;
    }
    ShowCurrentStep();
}

// With two lines, the first tap shows the second, the next makes _currentStep 2 and ends the
// dialog, and further taps go past the size and do nothing. The exchange empties _callback before
// it runs, so it runs once and may itself call Activate with a new one.
void TeacherDialogController::Advance() {
    ++_currentStep;
    if (_currentStep < std::ssize(_steps)) {
        ShowCurrentStep();
    } else if (_currentStep == std::ssize(_steps)) {
        bubble->SetActive(false);
        RunIfSet(std::exchange(_callback, {}));
    }
}

void TeacherDialogController::ShowCurrentStep() const {
    if (_currentStep < std::ssize(_steps)) {
        dialogText->SetText(Translate(_steps[static_cast<std::size_t>(_currentStep)]));
    }
}

}  // namespace hollyfen
