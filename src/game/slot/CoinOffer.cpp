#include "game/slot/CoinOffer.h"

#include "game/framework/formulas/BigIntegerExtensions.h"
#include "game/shop/InappShopConfig.h"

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
    CoinOffer offer;
    for (const InappShopItemConfig& item : shop.currencyItems) {
        offer = {item.productId, GetInAppShopMoneyReward(shop, item, level)};
        if (offer.coins >= shortfall) {
            break;
        }
    }
    return offer;
}

void OutOfMoneyConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("dollarsAmount", dollarsAmount);
    fields("dollarsFormula", dollarsFormula);
}

}  // namespace hollyfen
