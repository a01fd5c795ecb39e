#include <string>

#include "core/records/Fields.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"

namespace hollyfen {
namespace {

/// Shows a node during one step.
class TutorialHint final : public TutorialComponent {
public:
    void Describe(Fields& fields) override {
        fields("stepName", stepName);
        fields("hint", hint);
        fields.Method("Disable", *this, &TutorialHint::Disable);
    }

private:
    void ApplyStep(const TutorialStep& step) override { hint->SetActive(step.Name() == stepName); }
    void OnTutorialCompleted() override { Disable(); }
    void Disable() { hint->SetActive(false); }

    std::string stepName;
    Ref<Node> hint;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialHint);

}  // namespace hollyfen
