/*
 * Takes a purchase from the click to the goods. Pay asks the store front, one payment at a time,
 * and the outcome goes either to Fail or into the _waiting queue. Purchases that the front still
 * lists as unconfirmed join the same queue through RestoreTransactions. DeliverWaiting empties it
 * while _isHolding is not set. With a ledger, Deliver hands the goods over, notes that, saves, and
 * confirms only after the save, so an interrupted purchase can be taken up again.
 */
#include "platform/store/Store.h"

#include <algorithm>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

/// Those that still exist and sell the product.
std::vector<Weak<ProductSeller>> Selling(std::vector<Weak<ProductSeller>> sellers, std::string_view productId) {
    // The list is a copy, so the caller's own keeps its entries. The product is compared anew at
    // each call, as a seller's productId may have changed since it was added.
    std::erase_if(sellers, [productId](const auto& seller) { return !seller || seller->productId != productId; });
    return sellers;
}

}  // namespace

bool Store::IsReachable() const {
    return Device::Current().isOnline && IsInitialized();
}

std::optional<Product> Store::FindProduct(std::string_view productId) const {
    return IsInitialized() ? _front.FindProduct(productId) : std::nullopt;
}

void Store::AddSeller(ProductSeller& seller) {
    // Removing first keeps a seller from being listed, and so told, twice. It also clears out
    // entries whose seller is gone.
    RemoveSeller(seller);
    _sellers.emplace_back(seller);
}

void Store::RemoveSeller(const ProductSeller& seller) {
    std::erase_if(_sellers, [&seller](const auto& listed) { return !listed || listed.Get() == &seller; });
}

void Store::InitiatePurchase(ProductSeller& seller) {
    Purchase(seller.productId, seller.offer, {seller});
}

void Store::InitiatePurchase(const std::string& productId) {
    Purchase(productId, {}, Selling(_sellers, productId));
}

Task<> Store::Purchase(std::string productId, std::string offer, Sellers sellers) {
    // Pay takes copies, as both strings are needed here after it has finished.
    const Task<PurchaseOutcome> payment = Pay(productId, offer);
    if (payment.IsDone()) {
        // Whoever else hears the click must see the purchase start before it ends.
        co_await NextFrame();
    }
    PurchaseOutcome outcome = co_await payment;
    if (auto* product = std::get_if<Product>(&outcome)) {
        product->offer = std::move(offer);
        _waiting.push_back({std::move(*product), std::move(sellers)});
        DeliverWaiting();
    } else {
        Fail(productId, std::get<PurchaseFailureReason>(outcome), sellers);
    }
}

Task<PurchaseOutcome> Store::Pay(std::string productId, std::string offer) {
    if (!IsReachable()) {
        co_return PurchaseFailureReason::PurchasingUnavailable;
    }
    const auto product = FindProduct(productId);
    if (!product) {
        co_return PurchaseFailureReason::ProductUnavailable;
    }
    if (_isPaying) {
        co_return PurchaseFailureReason::ExistingPurchasePending;
    }
    // Nothing is awaited between the test of this flag and setting it, so two purchases cannot
    // both get past.
    _isPaying = true;
    if (_ledger != nullptr) {
        // A purchase that the next start delivers must be granted on the terms that the player saw.
        LogFailure([&] {
            _ledger->NoteOffer(productId, offer);
            if (!offer.empty() && !_ledger->SaveAndWait()) {
                Log::Warning("[Store] The offer of {} is not on disk: a later start grants it on its first terms",
                             productId);
            }
        });
    }
    // Stays in place if the front throws, so the caller still gets a failure to report and the
    // flag below is still cleared.
    PurchaseOutcome outcome = PurchaseFailureReason::Unknown;
    try {
        outcome = co_await _front.Purchase(*product);
    } catch (const std::exception& error) {
        Log::Error("[Store] The purchase of {} broke off: {}", productId, error.what());
    }
    // An offer left behind by a failed purchase would be put on a later restored purchase of the
    // same product.
    if (_ledger != nullptr && std::holds_alternative<PurchaseFailureReason>(outcome)) {
        LogFailure([&] { _ledger->NoteOffer(productId, {}); });
    }
    _isPaying = false;
    co_return outcome;
}

void Store::Fail(const std::string& productId, PurchaseFailureReason reason, const Sellers& sellers) const {
    Product unknown;
    unknown.id = unknown.localizedTitle = productId;
    // Listeners get a product even when the store is not ready or does not know the id; it then
    // carries the id as its title too.
    const Product product = FindProduct(productId).value_or(unknown);
    for (const auto& seller : sellers) {
        // Tested at each turn, since an earlier listener may have destroyed this seller.
        if (seller) {
            LogFailure([&] { seller->onPurchaseFailed.Raise(product, reason); });
        }
    }
    LogFailure([&] { onPurchaseFailed.Raise(product, reason); });
}

void Store::ReleaseCompletions() {
    _isHolding = false;
    if (_ledger != nullptr) {
        std::vector<std::string> unconfirmed;
        for (const Product& product : _front.UnconfirmedPurchases()) {
            unconfirmed.push_back(product.transactionId);
        }
        // The ledger learns which transactions the front still lists, since RestoreTransactions
        // can bring back only those.
        _ledger->KeepOnly(unconfirmed);
    }
    RestoreTransactions();
}

void Store::RestoreTransactions() {
    for (Product& product : _front.UnconfirmedPurchases()) {
        const auto isSame = [&product](const Delivery& waiting) {
            return waiting.product.transactionId == product.transactionId;
        };
        // A purchase made while deliveries were held is both in the queue and in the front's list.
        // The queued one stays, as it knows its sellers and its offer.
        if (std::ranges::none_of(_waiting, isSame)) {
            if (_ledger != nullptr) {
                product.offer = _ledger->NotedOffer(product.id);
            }
            // No sellers are known for a restored purchase, so HandOver turns to those listed at
            // the time of delivery.
            _waiting.push_back({std::move(product), {}});
        }
    }
    DeliverWaiting();
}

void Store::DeliverWaiting() {
    while (!_isHolding && !_waiting.empty()) {
        // The purchase leaves the queue before its listeners run: one that calls back into the
        // store may change the queue or start this loop again, and must not meet the same purchase
        // there.
        const Delivery delivery = std::move(_waiting.front());
        _waiting.pop_front();
        Deliver(delivery);
    }
}

void Store::Deliver(const Delivery& delivery) {
    const std::string& transactionId = delivery.product.transactionId;
    if (_ledger == nullptr) {
        HandOver(delivery);
        Confirm(transactionId);
        return;
    }
    // True when the goods were noted but the confirmation did not get through; handing over again
    // would grant them twice.
    if (_ledger->IsHandedOver(transactionId)) {
        Log::Info("[Store] The purchase {} was handed over before: it is only confirmed", transactionId);
    } else {
        HandOver(delivery);
        _ledger->NoteHandedOver(transactionId);
    }
    // Cleared before the save, so that one save holds both the goods and the used-up offer.
    LogFailure([&] { _ledger->NoteOffer(delivery.product.id, {}); });
    // Remains false when saving throws, so that counts the same as a save that reports failure.
    bool saved = false;
    LogFailure([&] { saved = _ledger->SaveAndWait(); });
    if (saved) {
        Confirm(transactionId);
    } else {
        // The store lists it again at the next start, and the ledger then says whether a later save holds the goods.
        Log::Warning("[Store] The purchase {} stays unconfirmed until a save holds it", transactionId);
    }
}

/// One listener's error must neither keep the goods from the others nor have them paid again at the next start.
void Store::HandOver(const Delivery& delivery) {
    const Product& product = delivery.product;
    // These listeners are raised whether or not a seller exists, the fallback ones further down
    // only when none is found.
    LogFailure([&] { Grants(product.id).Raise(product); });

    Sellers sellers = Selling(delivery.sellers, product.id);
    // The sellers of the click may be gone or sell something else by now, so those currently
    // listed for the product step in.
    if (sellers.empty()) {
        sellers = Selling(_sellers, product.id);
    }
    if (sellers.empty()) {
        LogFailure([&] { FallbackGrants(product.id).Raise(product); });
    }
    for (const auto& seller : sellers) {
        if (seller) {
            LogFailure([&] { seller->onPurchaseComplete.Raise(product); });
        }
    }

    LogFailure([&] { onPurchaseComplete.Raise(product); });
}

void Store::Confirm(const std::string& transactionId) {
    // A failure here is logged and goes no further. If the front lists the purchase again, a
    // ledger that noted it leads to a confirmation without a second grant.
    LogFailure([&] { _front.ConfirmPurchase(transactionId); });
}

}  // namespace hollyfen
