#pragma once

#include "game/framework/GameManagerReference.h"
#include "platform/store/Product.h"

namespace hollyfen {

class TavelWallet;

/// The game's end of the store: credits each purchase's catalogue payouts, and announces every outcome on the bus.
/// There is one, which outlives restarts.
class InAppHandler final : public Owner {
public:
    InAppHandler();

private:
    void OnPurchaseComplete(const Product& product) const;
    void Credit(const Payout& payout) const;

    GameManagerReference<TavelWallet> _wallet;
};

}  // namespace hollyfen
