#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

enum class PayoutType { Other = 0, Currency = 1, Item = 2, Resource = 3 };

/// Something that the catalogue promises with a product.
struct Payout {
    PayoutType type = PayoutType::Other;
    std::string subtype;
    double quantity = 0;
    std::string data;

    void Describe(Fields& fields);
};

/// A product as the store presents it. The last three fields are filled only for a completed purchase.
struct Product {
    std::string id;
    std::string storeSpecificId;
    std::vector<Payout> payouts;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string receipt;
    std::string transactionId;
    /// The seller's terms, as `ProductSeller::offer` names them; empty when the product has only one.
    std::string offer;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    Unknown,
};

}  // namespace hollyfen
