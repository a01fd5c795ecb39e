#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ambient.h"
#include "core/async/Event.h"
#include "core/async/Weak.h"
#include "platform/store/StoreFront.h"

namespace hollyfen {

/// A control that sells one product, and hears how its purchases end.
class ProductSeller : public virtual Owner {
public:
    std::string productId;
    /// The terms on which this control sells the product, where one product is sold on different terms in different
    /// places; empty where there is one. A purchase that it starts is granted on them, also at a later start.
    std::string offer;
    Event<Product> onPurchaseComplete;
    Event<Product, PurchaseFailureReason> onPurchaseFailed;
};

/// What the game keeps in its own save of the purchases that it has handed over, so that each is handed over once: a
/// purchase is confirmed to the store only once its goods are on disk, and one that is on disk but was never confirmed
/// is only confirmed at the next start.
class PurchaseLedger {
public:
    PurchaseLedger() = default;
    PurchaseLedger(const PurchaseLedger&) = delete;
    PurchaseLedger& operator=(const PurchaseLedger&) = delete;
    virtual ~PurchaseLedger() = default;

    /// Handed over already, in this run or in one whose save holds it.
    virtual bool IsHandedOver(std::string_view transactionId) const = 0;
    /// Called right after the goods are handed over, so that the save that holds them holds this as well.
    virtual void NoteHandedOver(const std::string& transactionId) = 0;
    /// Forgets every purchase but these, which the store still lists as unconfirmed.
    virtual void KeepOnly(const std::vector<std::string>& unconfirmed) = 0;
    /// Saves the game and waits for the file. False when the save did not reach the disk.
    virtual bool SaveAndWait() = 0;
    /// Notes the terms on which the product is being bought, until its purchase is handed over; an empty offer forgets
    /// them. The store saves the note before it asks the player to pay.
    virtual void NoteOffer(const std::string& productId, const std::string& offer) = 0;
    /// What `NoteOffer` noted for the product; empty when nothing is noted, as for a purchase from an older version.
    virtual std::string NotedOffer(std::string_view productId) const = 0;
};

/// The one path of every real-money purchase.
///
/// A purchase ends in exactly one completion or failure, never inside the call that started it. A completion goes to
/// the product's grants, then to its sellers, then to `onPurchaseComplete`, and only once the ledger has saved them is
/// it confirmed; until then it is delivered again at every start, and handed over only if no save holds it. A
/// completed product carries the offer of the seller that started it, which the ledger keeps for a later start.
class Store final : public Owner {
public:
    static Store& Current() { return Ambient<Store>::Get(); }

    /// Starts with its completions held.
    explicit Store(StoreFront& front) : _front(front) {}

    bool IsInitialized() const { return _front.IsInitialized(); }
    /// Initialised, on a device that is online.
    bool IsReachable() const;
    /// Nothing for an unknown id, or before the store is initialised.
    std::optional<Product> FindProduct(std::string_view productId) const;

    /// The outcome goes to this seller alone, even if it has been removed by then.
    void InitiatePurchase(ProductSeller& seller);
    /// The outcome goes to the sellers of the product that are listed now.
    void InitiatePurchase(const std::string& productId);
    /// Everything sold is used up, so all there is to restore is what was never handed over.
    void RestoreTransactions();

    /// Lists a seller while it is on screen. It also stands in for a seller of its product that has ended.
    void AddSeller(ProductSeller& seller);
    void RemoveSeller(const ProductSeller& seller);

    /// Raised once for every purchase of the product, so that a manager can pay it whatever became of its window.
    Event<Product>& Grants(const std::string& productId) { return _grants[productId]; }
    /// For a product that its window pays: raised in its place when no seller is left to hear the completion.
    Event<Product>& FallbackGrants(const std::string& productId) { return _fallbackGrants[productId]; }

    /// Without one, each purchase is confirmed as soon as it has been handed over.
    void SetLedger(PurchaseLedger* ledger) { _ledger = ledger; }

    /// Completions wait from the beginning of a start-up until its last step, when they can be credited and saved.
    void HoldCompletions() { _isHolding = true; }
    void ReleaseCompletions();

    Event<Product> onPurchaseComplete;
    Event<Product, PurchaseFailureReason> onPurchaseFailed;

private:
    using Sellers = std::vector<Weak<ProductSeller>>;

    struct Delivery {
        Product product;
        Sellers sellers;
    };

    Task<> Purchase(std::string productId, std::string offer, Sellers sellers);
    Task<PurchaseOutcome> Pay(std::string productId, std::string offer);
    void Fail(const std::string& productId, PurchaseFailureReason reason, const Sellers& sellers) const;
    void DeliverWaiting();
    void Deliver(const Delivery& delivery);
    void HandOver(const Delivery& delivery);
    void Confirm(const std::string& transactionId);

    StoreFront& _front;
    PurchaseLedger* _ledger = nullptr;
    Sellers _sellers;
    std::deque<Delivery> _waiting;
    std::map<std::string, Event<Product>> _grants;
    std::map<std::string, Event<Product>> _fallbackGrants;
    bool _isHolding = true;
    bool _isPaying = false;
};

}  // namespace hollyfen
