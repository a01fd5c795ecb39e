#include <algorithm>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/ui/TutorialComponent.h"

namespace hollyfen {
namespace {

/// Keeps its node out of sight until its step comes, and shows a round of hints during that step.
class TutorialButton final : public TutorialComponent {
public:
    void Describe(Fields& fields) override {
        fields("stepName", stepName);
        fields("hints", hints);
        fields.Method("NextHint", *this, &TutorialButton::NextHint);
    }

private:
    void OnStarted() override {
        if (RunningStep() != nullptr && !GetManager<TutorialController>().IsStepCompleted(stepName)) {
            SetActive(false);
        }
        TutorialComponent::OnStarted();
    }

    void ApplyStep(const TutorialStep& step) override {
        HideHints();
        if (step.Name() == stepName) {
            SetActive(true);
            if (!hints.empty()) {
                hints.front()->SetActive(true);
            }
        }
    }

    void OnTutorialCompleted() override { HideHints(); }

    void HideHints() const {
        for (const Ref<Node>& hint : hints) {
            hint->SetActive(false);
        }
    }

    /// The last hint leads back to the first, and an only one just goes.
    void NextHint() {
        const auto shown = std::ranges::find_if(hints, [](const Ref<Node>& hint) { return hint->IsActive(); });
        if (shown != hints.end()) {
            (shown + 1 != hints.end() ? shown[1] : hints.front())->SetActive(true);
            (*shown)->SetActive(false);
        }
    }

    std::string stepName;
    std::vector<Ref<Node>> hints;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialButton);

}  // namespace hollyfen
