#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"

namespace hollyfen {

struct InappShopConfig;
struct InappShopItemConfig;

/// The out-of-coins window's own pack.
struct OutOfMoneyConfig {
    static constexpr std::string_view ConfigName = "OutOfMoneyConfig";

    std::string productId;
    std::string dollarsAmount;
    /// {0} and {1} are the base amount, {2} the player's level.
    std::string dollarsFormula;

    void Describe(Fields& fields);
};

/// A coin pack offered to a player who cannot pay a price.
struct CoinOffer {
    /// Empty when nothing is for sale.
    std::string productId;
    BigInteger coins;
};

BigInteger GetPackMoneyReward(const OutOfMoneyConfig& pack, int level);

/// A shop pack pays a tenth more here than in the shop.
BigInteger GetInAppShopMoneyReward(const InappShopConfig& shop, const InappShopItemConfig& item, int level);

/// The window's own pack if it covers the shortfall, else the first shop pack that does, else the largest.
CoinOffer ChooseCoinOffer(const OutOfMoneyConfig& pack, const InappShopConfig& shop, int level,
                          const BigInteger& shortfall);

/// What a purchase of the product pays on the offer that it was bought on (`CoinPackOffer`); nothing for a product that
/// is no coin pack. A shop pack bought with no offer known, as one from an older version, pays the larger of the two.
std::optional<BigInteger> CoinPackCoins(const OutOfMoneyConfig& pack, const InappShopConfig& shop, int level,
                                        std::string_view productId, std::string_view offer);

}  // namespace hollyfen
