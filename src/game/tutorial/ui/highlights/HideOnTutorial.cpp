#include <algorithm>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"

namespace hollyfen {
namespace {

/// Hides its node until the tutorial is over, except during the listed steps.
class HideOnTutorial final : public TutorialComponent {
public:
    void Describe(Fields& fields) override { fields("exclusionSteps", exclusionSteps); }

private:
    void ApplyStep(const TutorialStep& step) override {
        SetActive(std::ranges::count(exclusionSteps, step.Name()) > 0);
    }
    void OnTutorialCompleted() override { SetActive(true); }

    std::vector<std::string> exclusionSteps;
};

}  // namespace

HOLLYFEN_COMPONENT(HideOnTutorial);

}  // namespace hollyfen
