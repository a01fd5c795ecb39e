/*
 * Turns completed store purchases into wallet credits and signals, and keeps the ledger that the
 * store consults. The constructor subscribes to both outcomes and sets this object as the ledger.
 * A completed purchase has its payouts credited one by one before the signals go out. The ledger
 * is two lists of texts in the data storage, one of transactions handed over and one of offers
 * under way. Its lookups find nothing while no storage is registered, whereas NoteHandedOver
 * requires one.
 */
#include "game/shop/InAppHandler.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "core/Log.h"
#include "core/text/Strings.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/formulas/BigIntegerExtensions.h"
#include "game/server/saves/ISaveSystem.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

/// The transactions handed over, until the store no longer lists them.
using HandedOver = std::vector<std::string>;
/// One entry for each product with a purchase under way on an offer of its own.
using Offers = std::vector<std::string>;

/// The product id of an entry of `Offers`, and its offer after the last "=": an id from a configuration may hold one.
std::pair<std::string_view, std::string_view> SplitOffer(std::string_view entry) {
    // "pack=2=sale" splits into "pack=2" and "sale", so the offer itself must not contain an
    // equals sign.
    const auto equals = entry.rfind('=');
    if (equals == std::string_view::npos) {
        // An entry without the sign is taken as a product with an empty offer.
        return {entry, {}};
    }
    return {entry.substr(0, equals), entry.substr(equals + 1)};
}

TavelCurrencyType CurrencyNamed(std::string_view name) {
    for (const Enumerator& currency : Enumerators<TavelCurrencyType>()) {
        if (EqualsIgnoreCase(currency.name, name)) {
            return static_cast<TavelCurrencyType>(currency.value);
        }
    }
    // Thrown before the wallet is touched, so an unknown name credits nothing.
    throw ArgumentError(fmt::format("[InAppHandler] The payout subtype '{}' names no currency", name));
}

/// An Android order id: "GPA." and then digits and dashes.
std::optional<std::string> FindOrderId(const std::string& receipt) {
    constexpr std::string_view Prefix = "GPA.";
    // A prefix with no digit or dash after it is passed over and the search goes on: "GPA.x
    // GPA.12-7" yields "GPA.12-7".
    for (auto start = receipt.find(Prefix); start != std::string::npos; start = receipt.find(Prefix, start + 1)) {
        const auto digits = start + Prefix.size();
        // The search gives npos when the id runs to the end of the receipt, and the minimum turns
        // that into the receipt's length.
        const auto end = std::min(receipt.find_first_not_of("0123456789-", digits), receipt.size());
        if (end > digits) {
            return receipt.substr(start, end - start);
        }
    }
    return std::nullopt;
}

void AnnounceFailure(const Product& product, PurchaseFailureReason reason) {
    Signals::Fire(IapEndedSignal{false});
    Log::Warning("IAP purchase failed: product={} reason={}", product.localizedTitle, EnumName(reason));
}

}  // namespace

InAppHandler::InAppHandler() {
    Store::Current().onPurchaseComplete.Add(*this, &InAppHandler::OnPurchaseComplete);
    Store::Current().onPurchaseFailed.Add(*this, AnnounceFailure);
    // The store gets a plain pointer to this object, so the destructor has to take it back.
    Store::Current().SetLedger(this);
}

InAppHandler::~InAppHandler() {
    // Looks the store up with a null check, since it may already be gone when this object is
    // destroyed.
    if (Store* store = Ambient<Store>::Find()) {
        store->SetLedger(nullptr);
    }
}

bool InAppHandler::IsHandedOver(std::string_view transactionId) const {
    const auto* storage = ManagersHolder::TryGetManager<DataStorage>();
    const auto handedOver = storage != nullptr ? storage->TryGetShared<HandedOver>(HandedOverKey) : nullptr;
    return handedOver && std::ranges::find(*handedOver, transactionId) != handedOver->end();
}

void InAppHandler::NoteHandedOver(const std::string& transactionId) {
    // Appends to the shared list itself, with no put afterwards. Duplicates are not checked for
    // here.
    GetManager<DataStorage>().GetOrAddShared<HandedOver>(HandedOverKey)->push_back(transactionId);
}

void InAppHandler::KeepOnly(const std::vector<std::string>& unconfirmed) {
    auto* storage = ManagersHolder::TryGetManager<DataStorage>();
    if (const auto handedOver = storage != nullptr ? storage->TryGetShared<HandedOver>(HandedOverKey) : nullptr) {
        // Drops the ids that the store no longer lists, which keeps the list from growing for
        // ever: with "a" and "b" noted and only "b" unconfirmed, "b" remains. An empty argument
        // clears the list.
        std::erase_if(*handedOver,
                      [&](const std::string& id) { return std::ranges::find(unconfirmed, id) == unconfirmed.end(); });
    }
}

bool InAppHandler::SaveAndWait() {
    return SaveBeforeConfirming();
}

void InAppHandler::NoteOffer(const std::string& productId, const std::string& offer) {
    auto* storage = ManagersHolder::TryGetManager<DataStorage>();
    // An empty offer means removal, so it must not create the list when there is none.
    if (storage == nullptr || (offer.empty() && !storage->Contains(OffersKey))) {
        return;
    }
    const auto offers = storage->GetOrAddShared<Offers>(OffersKey);
    // Removing the old entry first keeps one per product: noting "new" for "gems" replaces
    // "gems=old" with "gems=new", and noting an empty offer just removes it.
    std::erase_if(*offers, [&](const std::string& entry) { return SplitOffer(entry).first == productId; });
    if (!offer.empty()) {
        offers->push_back(productId + "=" + offer);
    }
}

std::string InAppHandler::NotedOffer(std::string_view productId) const {
    const auto* storage = ManagersHolder::TryGetManager<DataStorage>();
    if (const auto offers = storage != nullptr ? storage->TryGetShared<Offers>(OffersKey) : nullptr) {
        for (const std::string& entry : *offers) {
            if (const auto [product, offer] = SplitOffer(entry); product == productId) {
                return std::string(offer);
            }
        }
    }
    // An empty text stands for no noted offer as well as for no storage.
    return {};
}

void InAppHandler::OnPurchaseComplete(const Product& product) const {
    for (const Payout& payout : product.payouts) {
        // Each payout has a LogFailure call of its own, because Credit throws on a payout that it
        // cannot interpret.
        LogFailure([&] { Credit(payout); });
    }
    // The signals follow the credits, so that listeners that look at the wallet see the goods in
    // it.
    Signals::Fire(IapEndedSignal{true});
    // The transaction id is the order id found in the receipt, or else the store's own.
    Signals::Fire(InAppPurchasedSignal{.product = product,
                                       .isoCurrencyCode = product.isoCurrencyCode,
                                       .receipt = product.receipt,
                                       .localizedPrice = fmt::format("{}", product.localizedPrice),
                                       .storeSpecificId = product.storeSpecificId,
                                       .transactionId = FindOrderId(product.receipt).value_or(product.transactionId)});
}

void InAppHandler::Credit(const Payout& payout) const {
    if (payout.type != PayoutType::Currency) {
        throw ArgumentError("[InAppHandler] Argument out of range: type = " + EnumName(payout.type));
    }
    // Data, when present, is a formula that takes the place of the quantity: empty data with a
    // quantity of 500 credits 500.
    const BigInteger amount =
        payout.data.empty() ? BigInteger::FromDouble(payout.quantity) : ParseExpression(payout.data);
    _wallet->Increase(CurrencyNamed(payout.subtype), amount);
}

}  // namespace hollyfen
