/*
 * Checks the shop's numbers first as plain formulas on a hand-made config, without a game, then on
 * the cards of a launched one: how amounts are written in two languages, and when the window
 * builds its pages. NodesNamed counts nodes in the pages whether shown or not, which lets the last
 * test tell a page that is hidden from one that is not built yet.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/InappShopConfig.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/IWindowManager.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

TEST(ShopAmountsTest, CoinsGrowWithTheLevelAndTheRestDoNot) {
    // In the formula {0} is the pack's amount and {2} the level, so 1000 at level 3 gives 3000.
    // The free coins go through it too: 10000 at level 5 gives 50000.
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
    // The energy and chest formulas get 1 for {0}, which leaves 60 and 120000 as they are.
    EXPECT_EQ(GetShopPackEnergy({.amountFormula = "60*{0}"}), 60);
    EXPECT_EQ(GetShopChestPrice({.chestId = 2, .priceFormula = "120000*{0}"}), 120000);
}

using ShopCardsTest = GameTest;

TEST_F(ShopCardsTest, ACardWritesItsCoinsInFullInEnglishAndGroupedInSpanish) {
    Launch();
    Play("open InappShopWindow \n until tappable coins1/buy");
    // A card shows its amount in one of two labels; with the plain one hidden, the discount's
    // label holds it.
    const auto shown = [this] {
        const std::string amount = Get("text coins1/amount");
        return Get("visible coins1/amount") == "1" ? amount : Get("text coins1/discountAmount");
    };
    EXPECT_EQ(shown(), "+300000");
    Play("close InappShopWindow \n language es \n open InappShopWindow \n until tappable coins1/buy");
    EXPECT_EQ(shown(), "+300.000");
}

/// The nodes of that name in the shop's pages, shown or not; -1 without the shop.
int NodesNamed(std::string_view name) {
    // A std::function, because the lambda calls itself by name. inPages is passed by value: once
    // under the pages it holds for the whole subtree, but not for siblings.
    const std::function<int(const Node&, bool)> count = [&](const Node& node, bool inPages) {
        inPages = inPages || Screen::Matches(node, "InappShopWindow/pages");
        int found = inPages && node.Name() == name ? 1 : 0;
        for (const Node* child : node.Children()) {
            found += count(*child, inPages);
        }
        return found;
    };
    return GetManager<IWindowManager>().IsOpen("InappShopWindow") ? count(Stage::Current().Root(), false) : -1;
}

TEST_F(ShopCardsTest, TheEnergyAndChestPagesAreBuiltOnceAFrameLaterOrAsATabFirstAsks) {
    Launch();
    GetManager<IWindowManager>().Open("InappShopWindow");
    // Steps single frames to stop at the first one with the coins' page; a timed wait could run
    // past it. The test for 0 or less also covers the -1 given before the window is open.
    while (NodesNamed("coins1") <= 0) {
        session.Step();
    }
    // The window's first frame: only the coins' page is there, and a tab that asks for another page gets it whole.
    EXPECT_EQ(NodesNamed("energy1"), 0);
    EXPECT_EQ(NodesNamed("chest1"), 0);
    // Raised directly, with no frame in between, so the page must be built within the click
    // itself.
    Stage::Current().Root().Find("energyTab")->Require<Button>().onClick.Raise();
    EXPECT_EQ(NodesNamed("energy1"), 1);
    // The name may occur more than once in the page, so this count is the mark to compare with: a
    // page built twice would raise it.
    const int chestNodes = NodesNamed("chest1");
    EXPECT_GT(chestNodes, 0);
    Play("until tappable energy1/buy \n wait 0.5");
    EXPECT_EQ(Get("text energy1/amount"), "+60");
    // The window's own delayed building must notice that the tab was faster and add nothing.
    EXPECT_EQ(NodesNamed("energy1"), 1);
    EXPECT_EQ(NodesNamed("chest1"), chestNodes);

    // Left alone, the window builds them in its next frame, once.
    Play("close InappShopWindow \n open InappShopWindow \n wait 0.5");
    EXPECT_EQ(NodesNamed("energy1"), 1);
    EXPECT_EQ(NodesNamed("chest1"), chestNodes);
    Play("tap chestsTab \n until tappable chest1/buy");
}

}  // namespace
}  // namespace hollyfen
