/*
 * Switches a wallet counter to animated counting when a purchase is signalled, and back to default
 * counting when the last overlapping run ends.
 */
#include "game/shop/ui/InAppBalanceAnimation.h"

#include "core/async/Wait.h"
#include "game/common/ShopSignals.h"
#include "game/common/ui/WalletViewItem.h"
#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(InAppBalanceAnimation);

void InAppBalanceAnimation::Describe(Fields& fields) {
    fields("walletViewItem", walletViewItem);
    fields("animationDuration", animationDuration);
    fields("scaleDuration", scaleDuration);
    fields("inAppSubscription", inAppSubscription);
}

void InAppBalanceAnimation::OnStarted() {
    if (inAppSubscription) {
        Signals::Subscribe<InAppPurchasedSignal>(*this, &InAppBalanceAnimation::Animate);
    }
}

Task<> InAppBalanceAnimation::Animate() {
    // Leaves before `_count` rises, so a hidden counter needs no matching decrement.
    if (!walletViewItem->GetNode().IsActiveInScene()) {
        co_return;
    }
    ++_count;
    walletViewItem->SetCounting(
        {.animated = true, .animationTime = animationDuration, .scaled = true, .scaleDuration = scaleDuration});
    co_await Delay(animationDuration);
    // With 1.5 s runs started at 0 s and 1 s, the first ends with the count at 1 and changes
    // nothing; the second resets the counter at 2.5 s.
    if (--_count == 0) {
        walletViewItem->SetCounting({});
    }
}

}  // namespace hollyfen
