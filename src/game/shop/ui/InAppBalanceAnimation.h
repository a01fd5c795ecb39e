#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class WalletViewItem;

/// Has a currency counter count up and punch for a while after each purchase.
class InAppBalanceAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    Task<> Animate();

    Ref<WalletViewItem> walletViewItem;
    Seconds animationDuration = 1.5s;
    Seconds scaleDuration = 0.7s;
    /// Whether it reacts to purchases at all.
    bool inAppSubscription = false;
    /// The animations under way.
    int _count = 0;
};

}  // namespace hollyfen
