#include "core/Log.h"
#include "game/tutorial/ui/TutorialComponent.h"

namespace hollyfen {
namespace {

/// Marks in the log each moment at which the tutorial sets its input block.
class BlockUITutorial final : public TutorialComponent {
    void ApplyStep(const TutorialStep& /*step*/) override { Report(); }
    void OnTutorialCompleted() override { Report(); }

    static void Report() { Log::Info("BLOCK SET"); }
};

}  // namespace

HOLLYFEN_COMPONENT(BlockUITutorial);

}  // namespace hollyfen
