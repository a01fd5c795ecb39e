/*
 * Works out by formula what the shop's packs, chests and free coins come to, and checks the
 * configuration with those same functions. The check begins with the money formula, because coin
 * packs and free coins both depend on it, and stops if that is refused. After that, a bad row
 * costs only itself, and a bad free amount becomes "0".
 */
#include "game/common/InappShopConfig.h"

#include <exception>

#include "game/framework/config/ConfigCheck.h"
#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

constexpr int ShopLevel = 1;

/// Leaves out each row whose value, as `valueOf` gives it, is not above 0, or cannot be worked out.
template <class Row, class ValueOf>
void SellOnlyWhatPays(ConfigCheck& check, std::string_view list, std::string_view field, std::vector<Row>& rows,
                      ValueOf valueOf) {
    // Rows are kept in their old order, which is the page order. The old list is replaced only
    // after the loop, so a reported index is the row's place in the configuration, even when rows
    // before it were left out.
    std::vector<Row> sold;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        std::string fault;
        try {
            if (const BigInteger value = valueOf(rows[index]); value <= BigInteger(0)) {
                fault = fmt::format("comes to {}, and must be above 0", value.ToString());
            }
        } catch (const std::exception& error) {
            // Catching inside the loop lets the rows after a faulty formula still be checked.
            fault = fmt::format("cannot be worked out ({})", error.what());
        }
        if (fault.empty()) {
            // Moving the row is possible only now, as valueOf needed it whole.
            sold.push_back(std::move(rows[index]));
        } else {
            check.Replace(ConfigCheck::Row(list, index, field), fault + "; it is not sold");
        }
    }
    rows = std::move(sold);
}

}  // namespace

BigInteger GetShopPackCoins(const InappShopConfig& shop, const InappShopItemConfig& item, int level) {
    return ParseExpression(shop.moneyFormula, item.amount, item.amount, level);
}

int GetShopPackEnergy(const InappShopItemConfig& item) {
    // The formula gets the shop's level as its only argument, so an energy pack gives every player
    // the same.
    return static_cast<int>(ParseExpression(item.amountFormula, ShopLevel).ToInt64());
}

BigInteger GetShopChestPrice(const ChestShopItemConfig& chest) {
    return ParseExpression(chest.priceFormula, ShopLevel);
}

BigInteger GetShopFreeMoney(const InappShopConfig& shop, int level) {
    return ParseExpression(shop.moneyFormula, shop.freeMoneyAmount, shop.freeMoneyAmount, level);
}

void InappShopConfig::Check(ConfigCheck& check) {
    // Three is the number of arguments that the formula is given: the base amount twice, then the
    // level.
    check.Formula("moneyFormula", moneyFormula, 3);
    if (check.Refused()) {
        return;
    }
    // A trial with a base of 1 at level 1. A result of 0 or less is refused here as one fault of
    // the formula, before any pack is tried with it.
    if (const BigInteger coins = ParseExpression(moneyFormula, 1, 1, 1); coins <= BigInteger(0)) {
        check.Refuse("moneyFormula", fmt::format("\"{}\" comes to {} for a pack of 1, and must be above 0",
                                                 moneyFormula, coins.ToString()));
        return;
    }
    SellOnlyWhatPays(check, "currencyItems", "amount", currencyItems,
                     [this](const InappShopItemConfig& item) { return GetShopPackCoins(*this, item, 1); });
    // The energy is an int, wrapped so that the shared comparison with a BigInteger zero works for
    // it too.
    SellOnlyWhatPays(check, "energyItems", "amountFormula", energyItems,
                     [](const InappShopItemConfig& item) { return BigInteger(GetShopPackEnergy(item)); });
    SellOnlyWhatPays(check, "chests", "priceFormula", chests,
                     [](const ChestShopItemConfig& chest) { return GetShopChestPrice(chest); });
    try {
        // Exactly 0 is accepted here, unlike for packs and chests: only a negative amount is
        // replaced.
        if (GetShopFreeMoney(*this, 1) < BigInteger(0)) {
            // The message is made before the amount is overwritten, so it still quotes the
            // configured text.
            check.Replace("freeMoneyAmount", fmt::format("\"{}\" is below 0, and pays nothing", freeMoneyAmount));
            freeMoneyAmount = "0";
        }
    } catch (const std::exception& error) {
        check.Replace("freeMoneyAmount",
                      fmt::format("\"{}\" cannot be worked out ({}), and pays nothing", freeMoneyAmount, error.what()));
        freeMoneyAmount = "0";
    }
}

void InappShopItemConfig::Describe(Fields& fields) {
    fields("amount", amount);
    fields("amountFormula", amountFormula);
    fields("productId", productId);
    fields("discount", discount);
}

void ChestShopItemConfig::Describe(Fields& fields) {
    fields("chestId", chestId);
    fields("priceFormula", priceFormula);
}

void InappShopConfig::Describe(Fields& fields) {
    fields("currencyItems", currencyItems);
    fields("energyItems", energyItems);
    fields("chests", chests);
    fields("moneyFormula", moneyFormula);
    fields("freeMoneyAmount", freeMoneyAmount);
}

}  // namespace hollyfen
