#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/async/Task.h"
#include "platform/store/Product.h"

namespace hollyfen {

/// The product with its receipt, or why it was not bought.
using PurchaseOutcome = std::variant<Product, PurchaseFailureReason>;

/// A platform's billing service. The game never calls it: `Store` does.
class StoreFront : public Owner {
public:
    virtual bool IsInitialized() const = 0;
    /// With its texts in the player's language.
    virtual std::optional<Product> FindProduct(std::string_view productId) const = 0;

    /// Asks the player to pay for a known product. It is never called while another purchase is under way.
    virtual Task<PurchaseOutcome> Purchase(Product product) = 0;

    /// What has been paid for, in this run or an earlier one, and not confirmed yet.
    virtual std::vector<Product> UnconfirmedPurchases() const = 0;
    /// The goods have been handed over.
    virtual void ConfirmPurchase(std::string_view transactionId) = 0;
};

}  // namespace hollyfen
