#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Ambient.h"
#include "platform/store/Money.h"
#include "platform/store/ProductCatalog.h"
#include "platform/store/StoreFront.h"

namespace hollyfen {

/// The store of a desktop, which charges nothing: the player confirms or cancels each purchase on a `StoreSheet`.
/// Purchases are kept in a file of the data folder until the game has confirmed them.
class DesktopStoreFront final : public StoreFront {
public:
    static DesktopStoreFront& Current() { return Ambient<DesktopStoreFront>::Get(); }

    /// Prices are in the system's money, or else in the one that goes with the player's language.
    DesktopStoreFront(ProductCatalog catalog, const std::filesystem::path& dataFolder,
                      std::optional<MoneyStyle> systemMoney = std::nullopt);

    bool IsInitialized() const override { return isInitialized; }
    std::optional<Product> FindProduct(std::string_view productId) const override;
    Task<PurchaseOutcome> Purchase(Product product) override;
    std::vector<Product> UnconfirmedPurchases() const override;
    void ConfirmPurchase(std::string_view transactionId) override;

    /// Answers in the player's place, if a purchase is waiting. Without a stage this is the only way.
    void Answer(bool confirmed) const { _answer.Complete(confirmed); }

    /// Tests clear it, to stand for a store that has not answered yet.
    bool isInitialized = true;

private:
    struct Transaction {
        std::string id;
        std::string productId;

        void Describe(Fields& fields);
    };

    std::optional<Product> Receipted(const Transaction& transaction) const;

    ProductCatalog _catalog;
    std::optional<MoneyStyle> _systemMoney;
    std::filesystem::path _journal;
    std::vector<Transaction> _unconfirmed;
    Completion<bool> _answer;
};

}  // namespace hollyfen
