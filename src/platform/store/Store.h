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
    Event<Product> onPurchaseComplete;
    Event<Product, PurchaseFailureReason> onPurchaseFailed;
};

/// The one path of every real-money purchase.
///
/// A purchase ends in exactly one completion or failure, never inside the call that started it. A completion goes to
/// the product's grants, then to its sellers, then to `onPurchaseComplete`, and only then is it confirmed; until then
/// it is delivered again at every start.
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

    Task<> Purchase(std::string productId, Sellers sellers);
    Task<PurchaseOutcome> Pay(std::string productId);
    void Fail(const std::string& productId, PurchaseFailureReason reason, const Sellers& sellers) const;
    void DeliverWaiting();
    void Deliver(const Delivery& delivery);

    StoreFront& _front;
    Sellers _sellers;
    std::deque<Delivery> _waiting;
    std::map<std::string, Event<Product>> _grants;
    std::map<std::string, Event<Product>> _fallbackGrants;
    bool _isHolding = true;
    bool _isPaying = false;
};

}  // namespace hollyfen
