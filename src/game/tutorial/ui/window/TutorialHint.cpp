#include <string>

#include "core/records/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/window/WaitingHands.h"

namespace hollyfen {
namespace {

/// Shows a node during one step. With `whileTappable`, the node, a hand on a control, shows only while that control
/// can be pressed, and the guide waits with it.
class TutorialHint final : public TutorialComponent {
public:
    void Describe(Fields& fields) override {
        fields("stepName", stepName);
        fields("hint", hint);
        fields("whileTappable", whileTappable);
        fields.Method("Disable", *this, &TutorialHint::Disable);
    }

private:
    void OnCreated() override {
        if (!whileTappable) {
            return;
        }
        for (Node* node = GetNode().Parent(); node != nullptr && _control == nullptr; node = node->Parent()) {
            _control = node->GetComponent<Button>();
        }
    }

    void ApplyStep(const TutorialStep& step) override {
        _running = step.Name() == stepName;
        Show();
    }

    void OnTutorialCompleted() override { Disable(); }

    void Disable() {
        _running = false;
        Show();
    }

    // The control is an ancestor of this node, so it lives as long as this component does.
    void OnUpdate() override {
        if (_control != nullptr) {
            Show();
        }
    }

    void OnDeactivated() override { Forget(); }
    void OnDestroyed() override { Forget(); }

    void Forget() {
        _waits = false;
        WaitingHands::Set(this, {});
    }

    void Show() {
        const bool waits = _running && _control != nullptr && !_control->IsInteractable();
        if (waits != _waits) {
            _waits = waits;
            WaitingHands::Set(this, waits ? stepName : std::string());
        }
        if (hint->IsActive() != (_running && !waits)) {
            hint->SetActive(_running && !waits);
        }
    }

    std::string stepName;
    Ref<Node> hint;
    bool whileTappable = false;

    const Button* _control = nullptr;
    bool _running = false;
    bool _waits = false;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialHint);

}  // namespace hollyfen
