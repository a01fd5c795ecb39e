#include <gtest/gtest.h>

#include "game/common/InappShopConfig.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

TEST(ShopAmountsTest, CoinsGrowWithTheLevelAndTheRestDoNot) {
    const InappShopConfig shop{.moneyFormula = "{0}*{2}", .freeMoneyAmount = "10000"};
    struct Case {
        std::string amount;
        int level;
        BigInteger coins;
    };
    for (const auto& [amount, level, coins] : {Case{"1000", 3, 3000}, Case{"24000000", 14, 336000000}}) {
        EXPECT_EQ(GetShopPackCoins(shop, {.amount = amount}, level), coins) << amount << " at level " << level;
    }
    EXPECT_EQ(GetShopFreeMoney(shop, 5), 50000);
    EXPECT_EQ(GetShopPackEnergy({.amountFormula = "60*{0}"}), 60);
    EXPECT_EQ(GetShopChestPrice({.chestId = 2, .priceFormula = "120000*{0}"}), 120000);
}

using ShopCardsTest = GameTest;

TEST_F(ShopCardsTest, ACardWritesItsCoinsInFullInEnglishAndGroupedInSpanish) {
    Launch();
    Play("open InappShopWindow \n until tappable coins1/buy");
    const auto shown = [this] {
        const std::string amount = Get("text coins1/amount");
        return Get("visible coins1/amount") == "1" ? amount : Get("text coins1/discountAmount");
    };
    EXPECT_EQ(shown(), "+300000");
    Play("close InappShopWindow \n language es \n open InappShopWindow \n until tappable coins1/buy");
    EXPECT_EQ(shown(), "+300.000");
}

}  // namespace
}  // namespace hollyfen
