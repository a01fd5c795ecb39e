/*
 * Sells products without taking money and keeps each sale until it is confirmed. Purchase waits
 * for a yes or no, writes the sale to the journal and returns the product with a receipt.
 * UnconfirmedPurchases builds such products again from the list, and ConfirmPurchase strikes one
 * off. The constructor reads the journal back, so a sale outlasts a restart.
 */
#include "platform/store/DesktopStoreFront.h"

#include "core/Log.h"
#include "core/io/Files.h"
#include "core/math/Random.h"
#include "core/records/Json.h"
#include "engine/scene/Stage.h"
#include "platform/SaveFile.h"
#include "platform/store/StoreSheet.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

void DesktopStoreFront::Transaction::Describe(Fields& fields) {
    fields("id", id);
    fields("productId", productId);
}

DesktopStoreFront::DesktopStoreFront(ProductCatalog catalog, const std::filesystem::path& dataFolder,
                                     std::optional<MoneyStyle> systemMoney)
    : _catalog(std::move(catalog)), _systemMoney(std::move(systemMoney)), _journal(dataFolder / "purchases.json") {
    LogFailure([this] {
        const auto text = Files::TryRead(_journal);
        try {
            // When there is no text to read, as before the first purchase, the list starts empty.
            _unconfirmed = FromJson<std::vector<Transaction>>(text.value_or("[]"));
        } catch (const JsonError& error) {
            // The purchases in it are owed to the player, so the next confirmation must not write over them.
            Log::Error("{}: {}", _journal.string(), error.what());
            Log::Warning("The unreadable purchases are kept as {}", SetAsideUnreadable(_journal).string());
        }
    });
}

std::optional<Product> DesktopStoreFront::FindProduct(std::string_view productId) const {
    const ProductCatalog::Entry* entry = _catalog.Find(productId);
    if (entry == nullptr) {
        return std::nullopt;
    }
    Product product;
    product.id = product.storeSpecificId = entry->id;
    product.payouts = entry->payouts;
    product.localizedTitle = Translate(entry->title);
    product.localizedDescription = Translate("Store/NoCharge");
    product.localizedPrice = entry->price;
    // The style changes only how the price is written. The catalogue's number is not converted, so
    // 1.99 reads "$1.99" or "1,99 €".
    const MoneyStyle money = _systemMoney.value_or(LanguageMoneyStyle(Translation::Current().LanguageCode()));
    product.localizedPriceString = FormatMoney(entry->price, money);
    product.isoCurrencyCode = money.currencyCode;
    return product;
}

Task<PurchaseOutcome> DesktopStoreFront::Purchase(Product product) {
    // Each purchase starts with a fresh answer, set before the sheet is shown because the sheet is
    // given this one.
    _answer = {};
    if (Ambient<Stage>::Find() != nullptr) {
        StoreSheet::Show(product, _answer);
    }
    if (!co_await _answer) {
        co_return PurchaseFailureReason::UserCancelled;
    }
    // Not from the game's own chance, which a seed repeats from run to run.
    const Transaction transaction{fmt::format("test-{:016x}", SeededRandom::FreshSeed()), product.id};
    // The file is written from a copy, which replaces the list only afterwards. If the write
    // throws, the purchase fails and memory holds no sale that the journal lacks.
    auto unconfirmed = _unconfirmed;
    unconfirmed.push_back(transaction);
    Files::Replace(_journal, ToJson(unconfirmed));
    _unconfirmed = std::move(unconfirmed);
    // Receipted looks the product up in the catalogue again and gives none for an unknown id, on
    // which value() throws. Store::Pay has found the product there before it calls this.
    co_return Receipted(transaction).value();
}

std::optional<Product> DesktopStoreFront::Receipted(const Transaction& transaction) const {
    auto product = FindProduct(transaction.productId);
    if (product) {
        product->transactionId = transaction.id;
        product->receipt = ToJson(transaction);
    }
    return product;
}

std::vector<Product> DesktopStoreFront::UnconfirmedPurchases() const {
    std::vector<Product> products;
    for (const Transaction& transaction : _unconfirmed) {
        // A purchase whose product has left the catalogue is passed over here but stays in the
        // journal.
        if (auto product = Receipted(transaction)) {
            products.push_back(std::move(*product));
        }
    }
    return products;
}

void DesktopStoreFront::ConfirmPurchase(std::string_view transactionId) {
    // An unknown id removes nothing, and the same list is written again.
    std::erase_if(_unconfirmed, [transactionId](const Transaction& other) { return other.id == transactionId; });
    Files::Replace(_journal, ToJson(_unconfirmed));
}

}  // namespace hollyfen
