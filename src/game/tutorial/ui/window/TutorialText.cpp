/*
 * Puts up the localized text for whichever tutorial event or step is under way. Two signals push
 * in new texts as they come, and activation pulls the current one, because Show drops whatever
 * reaches it while the component is not active and enabled. Both paths end in Show.
 */
#include <string>

#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

/// Shows the text of the running event, or else that of the current step. One without a text leaves the last in place.
class TutorialText final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("textField", textField);
        fields("speaker", speaker);
    }

private:
    void OnCreated() override {
        Signals::Subscribe<TutorialEventFiredSignal>(
            *this, [this](const TutorialEventFiredSignal& signal) { Show(signal.tutorialEvent.Localization()); });
        Signals::Subscribe<TutorialStepChangedSignal>(
            *this, [this](const TutorialStepChangedSignal& signal) { Show(signal.currentStep.LocalizationKey()); });
    }

    void OnActivated() override { Show(CurrentKey()); }

    std::string CurrentKey() const {
        if (!_tutorial) {
            return {};
        }
        // An event's text goes before the step's, and an event without one is passed over: with
        // the keys "" and "b", the answer is "b".
        for (const TutorialEvent* event : _tutorial->CurrentEvents()) {
            if (!event->Localization().empty()) {
                return event->Localization();
            }
        }
        const TutorialStep* step = RunningStep();
        return step != nullptr ? step->LocalizationKey() : std::string();
    }

    void Show(const std::string& key) const {
        if (key.empty() || !IsActiveAndEnabled()) {
            return;
        }
        textField->SetKey(key);
        // The speaker may be absent and is tested; the text field above is used untested, so it
        // has to be set.
        if (speaker) {
            speaker->PlayOver("talk");
        }
    }

    Ref<LocalizedText> textField;
    /// Moves her lips when a text comes up.
    OptionalRef<SkeletonGraphic> speaker;
    GameManagerReference<TutorialController> _tutorial;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialText);

}  // namespace hollyfen
