/*
 * Adds the coins to the wallet in Collect, which both ways through the base overlay reach: the
 * second animation and the unseen credit. Each also passes the caller's callback on to the base.
 */
#include "game/slot/ui/overlays/FreeMoneyAnimation.h"

#include <utility>

#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(FreeMoneyAnimation);

void FreeMoneyAnimation::Describe(Fields& fields) {
    SlotMoneyAnimation::Describe(fields);
    fields("addReward", addReward);
    fields("useInAppSignal", useInAppSignal);
}

Task<> FreeMoneyAnimation::PlaySecondAnimation(Action credit) {
    Task<> collecting = SlotMoneyAnimation::PlaySecondAnimation(std::move(credit));
    // Runs without waiting for the task to end, so the wallet does not depend on the animation
    // finishing.
    Collect();
    return collecting;
}

void FreeMoneyAnimation::CreditUnseen(const Action& addRewardCallback) {
    Collect();
    SlotMoneyAnimation::CreditUnseen(addRewardCallback);
}

void FreeMoneyAnimation::Collect() const {
    // A display-only run leaves the wallet alone but can still send the purchase signal below.
    if (addReward && !Shown().displayOnly) {
        GetManager<TavelWallet>().Increase(TavelCurrencyType::Money, Shown().amount);
    }
    if (useInAppSignal) {
        Signals::Fire<OnInappPurchaseComplete>();
    }
}

}  // namespace hollyfen
