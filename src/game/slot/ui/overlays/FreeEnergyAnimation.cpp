/*
 * Chooses what follows the collect button: the base class's flight, or an immediate credit with an
 * optional purchase signal.
 */
#include "game/slot/ui/overlays/FreeEnergyAnimation.h"

#include "game/common/ShopSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(FreeEnergyAnimation);

void FreeEnergyAnimation::Describe(Fields& fields) {
    SlotEnergyAnimation::Describe(fields);
    fields("addReward", addReward);
    fields("showFlyingItems", showFlyingItems);
    fields("useInAppSignal", useInAppSignal);
}

Task<> FreeEnergyAnimation::FinalAnimation() {
    // The flight credits the amount itself, so going on would add it twice. The purchase signal is
    // skipped as well.
    if (showFlyingItems) {
        return SlotEnergyAnimation::FinalAnimation();
    }
    if (addReward) {
        Credit(TotalReward());
    }
    if (useInAppSignal) {
        Signals::Fire<OnInappPurchaseComplete>();
    }
    return {};
}

}  // namespace hollyfen
