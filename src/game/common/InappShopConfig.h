#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"

namespace hollyfen {

class ConfigCheck;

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
    /// A pack or chest that would bring nothing, or take, is not sold.
    void Check(ConfigCheck& check);
};

/// The coins of a pack at the player's location level.
BigInteger GetShopPackCoins(const InappShopConfig& shop, const InappShopItemConfig& item, int level);
/// Energy packs and chest prices do not grow with the level: the shop's own level is always 1.
int GetShopPackEnergy(const InappShopItemConfig& item);
BigInteger GetShopChestPrice(const ChestShopItemConfig& chest);
/// What the free-coins button pays once a day.
BigInteger GetShopFreeMoney(const InappShopConfig& shop, int level);

}  // namespace hollyfen
