#pragma once

#include <string>
#include <vector>

#include "core/async/Owner.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Label;
struct TutorialEventFiredSignal;

/// The teacher's speech bubble in the teachers' day window: a greeting, her words when she wears everything, or the
/// guide's lines while the tutorial runs. A tap on the bubble goes on to the next line.
class TeacherDialogController final : public Component {
public:
    enum class DialogType { Tutorial = 0, Greetings = 1, Finish = 2 };

    void Describe(Fields& fields) override;

    /// `callback` runs once the last line has been tapped away.
    void Activate(DialogType type, Action callback = {});

protected:
    void OnCreated() override;

private:
    /// An empty key changes nothing.
    void ShowStep(const std::string& text) const;
    void OnTutorialEvent(const TutorialEventFiredSignal& signal) const;
    void Advance();
    void ShowCurrentStep() const;

    std::vector<std::string> tutorialPhrases;
    std::vector<std::string> startPhrases;
    std::vector<std::string> completePhrases;
    Ref<Label> dialogText;
    Ref<Node> bubble;
    Ref<Button> backLockButton;

    std::vector<std::string> _steps;
    int _currentStep = 0;
    Action _callback;
};

}  // namespace hollyfen
