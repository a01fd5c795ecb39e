/*
 * Stores the reward callback before the base animation starts, since FinalAnimation takes it from
 * the member; the base gets an empty one.
 */
#include "game/slot/ui/overlays/SlotInAppEnergyAnimation.h"

#include <utility>

namespace hollyfen {

HOLLYFEN_COMPONENT(SlotInAppEnergyAnimation);

Task<> SlotInAppEnergyAnimation::Animate(Parameters parameters, Action addRewardCallback) {
    _addRewardCallback = std::move(addRewardCallback);
    return SlotEnergyAnimation::Animate(std::move(parameters), {});
}

}  // namespace hollyfen
