/*
 * Computes the shop's amounts and prices from formulas in its configuration. Coin amounts depend
 * on a level that the caller passes, while pack energy and chest prices use a fixed one and so
 * stay the same as the player advances.
 */
#include "game/shop/InappShopConfig.h"

#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

constexpr int ShopLevel = 1;

}  // namespace

BigInteger GetShopPackCoins(const InappShopConfig& shop, const InappShopItemConfig& item, int level) {
    // The amount fills the formula's first two arguments and the level the third, an order that
    // the configured formula relies on.
    return ParseExpression(shop.moneyFormula, item.amount, item.amount, level);
}

int GetShopPackEnergy(const InappShopItemConfig& item) {
    // Narrowed to int, so the configured amount has to fit one.
    return static_cast<int>(ParseExpression(item.amountFormula, ShopLevel).ToInt64());
}

BigInteger GetShopChestPrice(const ChestShopItemConfig& chest) {
    return ParseExpression(chest.priceFormula, ShopLevel);
}

BigInteger GetShopFreeMoney(const InappShopConfig& shop, int level) {
    // Shares the packs' formula, so the gift equals a pack of `freeMoneyAmount` at the same level.
    return ParseExpression(shop.moneyFormula, shop.freeMoneyAmount, shop.freeMoneyAmount, level);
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
