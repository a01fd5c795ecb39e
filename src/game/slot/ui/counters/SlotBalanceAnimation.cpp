/*
 * Adds coins to the wallet through the tagged coin counter, or directly when there is no such
 * counter.
 */
#include "game/slot/ui/counters/SlotBalanceAnimation.h"

#include "game/common/TavelWallet.h"
#include "game/common/ui/WalletViewItem.h"
#include "game/framework/ui/SmartTagManager.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SlotBalanceAnimation);

void SlotBalanceAnimation::Describe(Fields& fields) {
    fields("walletViewItem", walletViewItem);
    fields("duration", duration);
}

void SlotBalanceAnimation::Animate(const BigInteger& rewardsAmount) const {
    // The lambda captures by reference, so it must run before `Animate` returns.
    const auto credit = [&] { GetManager<TavelWallet>().Increase(TavelCurrencyType::Money, rewardsAmount); };
    if (auto* counter = FindTagged<WalletViewItem>(walletViewItem)) {
        counter->CountAs({true, duration, true, duration}, credit);
    } else {
        // Without a counter on screen the coins are still credited, just without a count.
        credit();
    }
}

}  // namespace hollyfen
