#include "game/common/ui/IconFlightAnimation.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// The jewelry overlay. It credits nothing: the reward callback runs at each arrival, and once more for what did not
/// fly.
class SlotJewelryAnimation final : public IconFlightAnimation {
    Task<> Animate(Parameters parameters, Action addRewardCallback) override {
        if (parameters.blockUI) {
            Signals::Fire(BlockMainUISignal{true});
        }
        if (co_await FlyIcons(parameters.amount, addRewardCallback) > 0) {
            RunIfSet(addRewardCallback);
        }
        if (parameters.blockUI) {
            Signals::Fire(BlockMainUISignal{false});
        }
    }
};

HOLLYFEN_COMPONENT(SlotJewelryAnimation);

}  // namespace
}  // namespace hollyfen
