#include <string>

#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/GuideControls.h"

namespace hollyfen {
namespace {

/// Keeps its node out of sight until a side event has fired, and shows a hint while that event runs.
class TutorialEventHint final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("eventName", eventName);
        fields("hint", hint);
        fields.Method("HintDisable", *this, &TutorialEventHint::HintDisable);
    }

private:
    void OnCreated() override {
        if (const GameManagerReference<TutorialController> tutorial; !tutorial || !tutorial->EventFired(eventName)) {
            SetActive(false);
        }
        HintDisable();
        // A window that opens while its event runs shows the hand at once: the event fired before it was there.
        if (RunningEvent(eventName) != nullptr) {
            Show();
        }
        Follow<TutorialEventFiredSignal>(&TutorialEventHint::Show);
        Follow<TutorialEventHintTriggeredSignal>(&TutorialEventHint::HintDisable);
        Follow<TutorialEventHintCompletedSignal>(&TutorialEventHint::HintDisable);
    }

    template <class Signal>
    void Follow(void (TutorialEventHint::*react)()) {
        Signals::Subscribe<Signal>(*this, [this, react](const Signal& signal) {
            if (signal.tutorialEvent.Name() == eventName) {
                (this->*react)();
            }
        });
    }

    void Show() {
        SetActive(true);
        _isShowing = true;
        hint->SetActive(true);
    }

    void HintDisable() {
        _isShowing = false;
        hint->SetActive(false);
    }

    /// The hand waits with the rest of the guide while its control cannot be tapped.
    void OnUpdate() override {
        if (_isShowing) {
            hint->SetActive(GuideControls::Holds(eventName));
        }
    }

    std::string eventName;
    Ref<Node> hint;
    bool _isShowing = false;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialEventHint);

}  // namespace hollyfen
