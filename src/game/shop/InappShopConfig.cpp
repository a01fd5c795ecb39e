#include "game/shop/InappShopConfig.h"

namespace hollyfen {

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
