/*
 * Works out how many coins a pack pays and which pack to offer a player who is short of them.
 * ChooseCoinOffer promises an amount and CoinPackCoins gives the one for a purchase, both through
 * the same reward functions, so a change to those moves both together. The level passed in counts
 * in each.
 */
#include "game/slot/CoinOffer.h"

#include <algorithm>

#include "game/common/InappShopConfig.h"
#include "game/common/ShopSignals.h"
#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

constexpr float MoneyRewardMultiplier = 1.1F;

}  // namespace

BigInteger GetPackMoneyReward(const OutOfMoneyConfig& pack, int level) {
    return ParseExpression(pack.dollarsFormula, pack.dollarsAmount, pack.dollarsAmount, level);
}

BigInteger GetInAppShopMoneyReward(const InappShopConfig& shop, const InappShopItemConfig& item, int level) {
    const BigInteger coins = GetShopPackCoins(shop, item, level);
    return BigInteger::FromDouble(coins.ToFloat() * MoneyRewardMultiplier);
}

CoinOffer ChooseCoinOffer(const OutOfMoneyConfig& pack, const InappShopConfig& shop, int level,
                          const BigInteger& shortfall) {
    if (BigInteger coins = GetPackMoneyReward(pack, level); coins >= shortfall) {
        return {pack.productId, std::move(coins)};
    }
    // If no pack covers the shortfall, the last one listed stays in `offer`, which is the largest
    // only while the config lists them in rising order. With rewards of 1100 and 5500 and a
    // shortfall of 3000, the loop stops at the second.
    CoinOffer offer;
    for (const InappShopItemConfig& item : shop.currencyItems) {
        offer = {item.productId, GetInAppShopMoneyReward(shop, item, level)};
        if (offer.coins >= shortfall) {
            break;
        }
    }
    return offer;
}

std::optional<BigInteger> CoinPackCoins(const OutOfMoneyConfig& pack, const InappShopConfig& shop, int level,
                                        std::string_view productId, std::string_view offer) {
    const auto item = std::ranges::find(shop.currencyItems, productId, &InappShopItemConfig::productId);
    const bool inShop = item != shop.currencyItems.end();
    // The order of the cases matters for a product that is both a shop pack and the window's own:
    // bought in the shop it pays the shop's amount, on any other offer the own pack's.
    if (inShop && offer == CoinPackOffer::Shop) {
        return GetShopPackCoins(shop, *item, level);
    }
    if (productId == pack.productId) {
        return GetPackMoneyReward(pack, level);
    }
    if (inShop) {
        return GetInAppShopMoneyReward(shop, *item, level);
    }
    return std::nullopt;
}

void OutOfMoneyConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("dollarsAmount", dollarsAmount);
    fields("dollarsFormula", dollarsFormula);
}

}  // namespace hollyfen
