#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/GameManagerReference.h"
#include "platform/store/Product.h"
#include "platform/store/Store.h"

namespace hollyfen {

class TavelWallet;

/// The game's end of the store: credits each purchase's catalogue payouts, and announces every outcome on the bus.
/// It is the store's ledger too, kept in the data storage, so that a purchase is confirmed only once its goods are
/// saved. There is one, which outlives restarts.
class InAppHandler final : public Owner, public PurchaseLedger {
public:
    static constexpr std::string_view HandedOverKey = "HandedOverPurchases";
    /// The offers noted for purchases under way, each as "product id=offer", so that a version without them reads a
    /// plain list of texts.
    static constexpr std::string_view OffersKey = "PurchaseOffers";

    InAppHandler();
    ~InAppHandler() override;

    bool IsHandedOver(std::string_view transactionId) const override;
    void NoteHandedOver(const std::string& transactionId) override;
    void KeepOnly(const std::vector<std::string>& unconfirmed) override;
    bool SaveAndWait() override;
    void NoteOffer(const std::string& productId, const std::string& offer) override;
    std::string NotedOffer(std::string_view productId) const override;

private:
    void OnPurchaseComplete(const Product& product) const;
    void Credit(const Payout& payout) const;

    GameManagerReference<TavelWallet> _wallet;
};

}  // namespace hollyfen
