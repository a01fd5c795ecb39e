#include "core/records/Fields.h"
#include "game/common/MainScreenSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialScript.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"

namespace hollyfen {
namespace {

/// Holds the main screen on one container during the steps that ask for it.
class TutorialLocationSwitch final : public TutorialComponent {
public:
    void Describe(Fields& fields) override { fields("containerToSwitch", containerToSwitch); }

private:
    void ApplyStep(const TutorialStep& step) override {
        const bool locked = step.Options().Has<ForceLocationOption>();
        if (locked) {
            Signals::Fire(SwitchUIContainerSignal{containerToSwitch, true});
        } else if (step.Name() == FirstSpinStep) {
            // Nothing but the spin button can be touched, so it must be in view.
            Signals::Fire(SwitchUIContainerSignal{ContainerType::SlotMachine, true});
        }
        Signals::Fire(BlockUIContainerSwitcherSignal{locked});
    }

    void OnTutorialCompleted() override { Signals::Fire(BlockUIContainerSwitcherSignal{false}); }

    ContainerType containerToSwitch = ContainerType::Location;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialLocationSwitch);

}  // namespace hollyfen
