/*
 * Loops an idle animation and breaks it for one random reaction after a spin, happy or sad by the
 * result. `_reaction` holds the running coroutine and so doubles as the busy flag.
 */
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/common/SlotSignals.h"
#include "game/common/SpinOutcome.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// The hostess beside the reels, who cheers or sighs after a spin unless she is still busy with the last one.
class SlotGirlAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("idleAnimation", idleAnimation);
        fields("winningAnimations", winningAnimations);
        fields("losingAnimations", losingAnimations);
    }

private:
    void OnCreated() override {
        Figure().SetAnimation(0, idleAnimation, true);
        Signals::Subscribe<SpinCompletedSignal>(*this, &SlotGirlAnimation::OnSpinCompleted);
    }

    void OnSpinCompleted(const SpinCompletedSignal& spin) {
        // A spin that ends during a reaction is dropped, not queued, and one without a result gets
        // no reaction.
        if (!_reaction.IsRunning() && !spin.result.empty()) {
            // Any triple counts as a win, even of a symbol that brings no coins.
            const bool won = HasCoins(spin.result) || TripleOf(spin.result);
            _reaction = React(Random::Pick(won ? winningAnimations : losingAnimations));
        }
    }

    // The name is taken by value, so it stays valid while the coroutine waits for the animation to
    // finish. Afterwards the idle loop has to be set again, as the reaction has replaced it.
    Task<> React(std::string animation) {
        co_await Figure().Play(animation);
        Figure().SetAnimation(0, idleAnimation, true);
    }

    SkeletonGraphic& Figure() const { return GetNode().Require<SkeletonGraphic>(); }

    std::string idleAnimation;
    std::vector<std::string> winningAnimations;
    std::vector<std::string> losingAnimations;
    Task<> _reaction;
};

HOLLYFEN_COMPONENT(SlotGirlAnimation);

}  // namespace
}  // namespace hollyfen
