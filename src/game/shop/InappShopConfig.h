#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

/// A pack sold for real money. Coin packs have an `amount`, energy packs an `amountFormula`.
struct InappShopItemConfig {
    std::string amount;
    std::string amountFormula;
    std::string productId;
    /// In percent; negative for a plain pack.
    int discount = 0;

    void Describe(Fields& fields);
};

/// A card chest sold for coins.
struct ChestShopItemConfig {
    int chestId = 0;
    std::string priceFormula;

    void Describe(Fields& fields);
};

/// What the shop sells, in page order.
struct InappShopConfig {
    static constexpr std::string_view ConfigName = "InappShopConfig";

    /// In rising order: the out-of-coins window offers the first that is enough.
    std::vector<InappShopItemConfig> currencyItems;
    std::vector<InappShopItemConfig> energyItems;
    std::vector<ChestShopItemConfig> chests;
    /// Every amount of coins: {0} and {1} are the base amount, {2} the player's level.
    std::string moneyFormula;
    std::string freeMoneyAmount;

    void Describe(Fields& fields);
};

}  // namespace hollyfen
