#include <gtest/gtest.h>

#include "core/io/Files.h"
#include "platform/store/Store.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

// At level 1 the shop's first pack pays 300000 in the shop and a tenth more from the out-of-coins window, which offers
// it for a shortfall that its own pack of 300000 does not cover.
constexpr int InShop = 300000;
constexpr int FromOutOfCoins = 330000;
constexpr int OwnPack = 300000;

constexpr std::string_view BuyInShop = R"(open InappShopWindow
until tappable coins1/buy
tap coins1/buy
until tappable StoreSheet/confirm
)";
constexpr std::string_view BuyFromOutOfCoins = R"(open InappShopWindow
open OutOfMoneyWindow 310000
until tappable OutOfMoneyWindow/buy
tap OutOfMoneyWindow/buy
until tappable StoreSheet/confirm
)";

class CoinPackGrantsTest : public GameTest {
public:
    CoinPackGrantsTest() {
        Launch();
        // Nothing else comes up on a first purchase.
        Play(
            "set data tEvent_SecretRoomRework true \n set data tEvent_Vip1 true \n"
            "set config PartyForThreeConfig offers [] \n relaunch");
    }

    /// The coins that one purchase brought, once its overlays have played and the game has started again.
    int CoinsOf(std::string_view script) {
        Play(script);
        Play("wait 4 \n relaunch \n wait 1");
        const int coins = std::stoi(Get("Money"));
        Play("relaunch \n wait 1");
        EXPECT_EQ(Get("Money"), std::to_string(coins)) << "paid again at the next start";
        return coins;
    }
};

TEST_F(CoinPackGrantsTest, APackPaysTheTermsOfTheWindowThatSoldItWhateverIsOpenWhenTheStoreAnswers) {
    struct Case {
        std::string_view name;
        std::string script;
        int coins;
    };
    const std::string confirm = "tap StoreSheet/confirm\n";
    const Case cases[] = {
        {"in the shop", std::string(BuyInShop) + confirm, InShop},
        {"in the shop, closed before the answer", std::string(BuyInShop) + "close InappShopWindow\n" + confirm, InShop},
        {"over the shop", std::string(BuyFromOutOfCoins) + confirm, FromOutOfCoins},
        {"over the shop, closed before the answer",
         std::string(BuyFromOutOfCoins) + "close OutOfMoneyWindow\n" + confirm, FromOutOfCoins},
        {"the out-of-coins window's own pack, with no window left",
         "open OutOfMoneyWindow 1\n until tappable OutOfMoneyWindow/buy\n tap OutOfMoneyWindow/buy\n"
         "until tappable StoreSheet/confirm\n close OutOfMoneyWindow\n" +
             confirm,
         OwnPack},
    };
    for (const auto& [name, script, coins] : cases) {
        Play("set Money 0 \n wait 1");
        EXPECT_EQ(CoinsOf(script), coins) << name;
    }
}

TEST_F(CoinPackGrantsTest, APurchaseThatTheGameDidNotLiveToHandOverIsPaidOnItsTermsAtTheNextStartOnce) {
    for (const auto& [buy, coins] : {std::pair{BuyInShop, InShop}, {BuyFromOutOfCoins, FromOutOfCoins}}) {
        Play("set Money 0 \n wait 1");
        Play(buy);
        // The store takes the money, and the game ends before it has handed the purchase over.
        Store::Current().HoldCompletions();
        EXPECT_EQ(CoinsOf("tap StoreSheet/confirm \n kill \n until scene Main"), coins) << buy;
    }
}

TEST_F(CoinPackGrantsTest, APurchaseLeftPendingByAnOlderVersionIsStillPaidOnce) {
    // It noted no offer, and is paid on the larger terms, as that version paid it.
    Play("set Money 0 \n wait 1");
    Files::Write(dataFolder / "purchases.json", R"([{"id": "test-1", "productId": "com.velkor.hollyfen.coins1"}])");
    EXPECT_EQ(CoinsOf("kill \n until scene Main"), FromOutOfCoins);
}

}  // namespace
}  // namespace hollyfen
