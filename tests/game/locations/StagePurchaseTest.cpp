/*
 * Exercises buying stages of girls from the fired request to the payment, the signals, the stage
 * count and the saved data. Most tests use a small price table that can be worked out by hand; the
 * last ones read the shipped configs and check that prices, stages, photos and card sets fit
 * together. Purchases are asked for by signal and watched through one list of purchase signals
 * that starts filling before a test body runs.
 */
#include <utility>

#include "game/common/SeasonalPacks.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationStageViewsConfig.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/PricesProvider.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;

/// A seasonal pack of this test's own, which takes the out-of-coins case while the test says so.
bool packTakesCoins = false;
// The entry lives as long as the test program, so it is present in the other tests too. It
// declines every case while the flag is false, which leaves their out-of-coins window alone.
const SeasonalPacks::Entry seasonalPack(
    [](SeasonalPacks::Shortfall shortfall) { return packTakesCoins && shortfall == SeasonalPacks::Shortfall::Coins; },
    [] { return false; });

class StagePurchaseTest : public ProgressTest {
public:
    // Members are initialised before this body runs, so the purchases manager exists before these
    // prices are registered. The formula takes the girl's base price, the stage counted from 0 and
    // the location counted from 1: girl 5 is second in location 1, so her first stage costs 150 *
    // (1 + 0) * 2 = 300.
    StagePurchaseTest() {
        ManagersHolder::Create<PricesProvider>(LocationPricesConfig{"{0}*(1+{1})*{2}", {100, 150, 200}});
        StubWindows({WindowsList::OutOfMoneyWindow, WindowsList::GirlsFileWindow});
    }

    static void Buy(int location, int girl) { Signals::Fire(UpgradeLocationStagesSignal{location, girl}); }

    // Stays above the manager, which is built from it; members are initialised in the order in
    // which they are declared.
    LocationsPurchasesConfig stages = ShippedConfig<LocationsPurchasesConfig>("Stages");
    LocationPurchasesManager& purchases = ManagersHolder::Create<LocationPurchasesManager>(stages, nullptr);
    const std::vector<LocationStagePurchasedSignal>& bought = Listen<LocationStagePurchasedSignal>();
};

TEST_F(StagePurchaseTest, PaysThenAnnouncesThenCountsThenLocks) {
    std::vector<std::string> seen;
    // Each signal records the balance and the stage index at the moment it fires, so the list
    // shows what had already changed by then.
    const auto note = [&] {
        seen.push_back(fmt::format("{} coins, stage {}", Balance(Money), purchases.GetCurrentStageIndex(1, 5)));
    };
    Signals::Subscribe<LocationStagePurchasedSignal>(owner, note);
    Signals::Subscribe<BlockMainUISignal>(owner, note);
    EXPECT_FALSE(storage.Contains("LocationsPurchasesData"));

    // 900 coins pay for exactly two stages, 300 and then 600. In each pair of notes the coins are
    // gone before the purchase is announced, and the stage index has moved by the time the
    // interface is blocked.
    wallet.SetCurrency(Money, 900);
    Buy(1, 5);
    Buy(1, 5);
    EXPECT_THAT(
        seen, testing::ElementsAre("600 coins, stage 0", "600 coins, stage 1", "0 coins, stage 1", "0 coins, stage 2"));
    EXPECT_EQ(bought.at(0).stage, StageType::Gift);
    EXPECT_EQ(bought.at(1).stage, StageType::Dialog);
    // The third stage costs 150 * (1 + 2) * 2 = 900.
    EXPECT_EQ(purchases.GetPrice(1, 5), 900);
}

TEST_F(StagePurchaseTest, TooFewCoinsChangeNothingAndNameTheShortfall) {
    wallet.SetCurrency(Money, 99);
    Buy(0, 1);
    // The first stage of girl 1 costs 100 * 1 * 1 = 100, so with 99 coins the window is told that
    // 1 is missing.
    EXPECT_EQ(AwaitWindow(WindowsList::OutOfMoneyWindow).Get<BigInteger>(0), 1);
    EXPECT_EQ(Balance(Money), 99);
    EXPECT_TRUE(bought.empty());
}

TEST_F(StagePurchaseTest, ASeasonalPackThatTakesTheCaseStandsInForTheOutOfCoinsWindow) {
    wallet.SetCurrency(Money, 99);
    packTakesCoins = true;
    Buy(0, 1);
    // The flag is shared by the whole file, so it goes back at once; left on, it would take the
    // out-of-coins case away from the tests that expect the window.
    packTakesCoins = false;
    // Gives a window time to open, so that finding none means none was asked for.
    Advance(1s);
    EXPECT_FALSE(windows.IsOpenAnyWindow());
    EXPECT_EQ(Balance(Money), 99);
    EXPECT_TRUE(bought.empty());
}

TEST_F(StagePurchaseTest, AStageWithoutAPriceIsNotSold) {
    // This table has one base price, at index 0. Girl 2 is at index 1 and finds none, while girl 7
    // does not belong to location 0 at all; each attempt logs its own error and sells nothing.
    ManagersHolder::Create<PricesProvider>(LocationPricesConfig{"{0}", {100}});
    Buy(0, 2);
    Buy(0, 7);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[Evaluate] girlId = 1 is out of location initial prices array",
                                                   "[GetStageIndex] id = 7 is out of range in _progress"));
    EXPECT_EQ(Balance(Money), 0);
    EXPECT_TRUE(bought.empty());
}

TEST_F(StagePurchaseTest, AFinishedDialogOpensTheFileOfTheLatestStage) {
    // Nothing has been bought yet, so there is no latest stage whose file could open.
    Signals::Fire(DialogFinishedSignal{});
    EXPECT_FALSE(windows.IsOpenAnyWindow());

    wallet.SetCurrency(Money, 1000);
    Buy(0, 1);
    Buy(0, 3);
    Signals::Fire(DialogFinishedSignal{});
    const WindowArgs args = AwaitWindow(WindowsList::GirlsFileWindow);
    // The file belongs to girl 3, the last one bought from, and not to girl 1.
    EXPECT_EQ(args.Get<int>(0), 3);
    EXPECT_TRUE(args.Get<bool>(1));
}

TEST_F(StagePurchaseTest, BuyingOutAnnouncesOnlyTheMissingStages) {
    wallet.SetCurrency(Money, 100);
    Buy(0, 1);
    purchases.CompleteLocation(0);
    // Three girls with six stages each make 18. The list already holds the one bought by hand, so
    // buying out the location adds 17 and does not announce that one again.
    EXPECT_EQ(bought.size(), 18U);
    EXPECT_TRUE(bought.back().silent);
    EXPECT_EQ(purchases.GetCurrentStageIndex(0, 1), 7);
}

TEST_F(StagePurchaseTest, ALocationAddedLaterJoinsTheSavedData) {
    wallet.SetCurrency(Money, 100);
    Buy(0, 1);
    ReloadStorage();
    // The location joins the config after the data was saved. The new manager has to add it to the
    // loaded data without losing the stage girl 1 already has.
    stages.locations.push_back({15, {{46, {StageType::Gift}}}});
    const auto saved = storage.TryGetShared<LocationsPurchasesData>("LocationsPurchasesData");
    const LocationPurchasesManager reloaded(stages, saved);
    EXPECT_EQ(reloaded.GetCurrentStageIndex(0, 1), 1);
    EXPECT_TRUE(saved->CheckIdRange(15, 46));
}

TEST_F(StagePurchaseTest, TheStartingCoinsCoverTheTutorialAndLaterLocationsCostMore) {
    const PricesProvider prices(ShippedConfig<LocationPricesConfig>("LocationPrices"));
    // The first argument is the girl's place in her location, counted from 0, and the last is the
    // location's number, counted from 1.
    EXPECT_LE(prices.Evaluate(1, 0, 1) + prices.Evaluate(1, 1, 1), TavelWallet::ForNewPlayer()->GetCurrency(Money));
    BigInteger before;
    for (int number = 1; number <= LocationsController::TotalLocationsCount(); ++number) {
        BigInteger total;
        for (int stage = 0; stage < 18; ++stage) {
            // Eighteen steps walk three girls with six stages each: step 13 is the third girl (13
            // / 6 = 2) and her second stage (13 % 6 = 1).
            const BigInteger price = prices.Evaluate(stage / 6, stage % 6, number);
            // A price tag drops the remainder, and must not promise less than is taken.
            EXPECT_NE(GetPriceValue(price), GetPriceValue(price - 1)) << price.ToString();
            total += price;
        }
        // The exchange hands back the previous location's total while storing this one for the
        // next round, so totals must rise strictly from one location to the next.
        EXPECT_GT(total, std::exchange(before, total));
    }
}

TEST_F(StagePurchaseTest, EveryShippedGirlHasStagesPhotosAndACardSet) {
    ASSERT_EQ(locations.Config().locations.size(), LocationsController::TotalLocationsCount());
    for (int id = 1; id <= 3 * LocationsController::TotalLocationsCount(); ++id) {
        SCOPED_TRACE(id);
        // Ids run on through the locations in threes and start at 1: id 5 gives location 4 / 3 = 1
        // and place 4 % 3 = 1, the second girl there.
        const GirlView& girl = locations.Config().locations[(id - 1) / 3].girls.at((id - 1) % 3);
        EXPECT_EQ(girl.id, id);
        EXPECT_EQ(purchases.GetStages((id - 1) / 3, id).size(), 6U);
        EXPECT_EQ(photos.GetChatConfig(id)->messagesId.at(3), girl.photoId) << "after her three free photos";
        EXPECT_EQ(collection.GetSetData(id)->roomId, (id - 1) / 3);
    }
}

TEST_F(StagePurchaseTest, BoughtGamesAreKeptUnderTheKeysThatTheSaveHolds) {
    struct Row {
        int location;
        int girl;
        const char* girlKey;
        const char* diceKey;
    };
    // The keys are written out in full so that a change in how they are built shows up here;
    // players' saves would no longer match it. The girl key joins both numbers without padding or
    // separator, so location 1 and girl 5 give 15, while the dice key uses the location alone.
    const Row rows[] = {{0, 2, "CardGameGirlKey02", "DiceGamesPurchasedKey0"},
                        {1, 5, "CardGameGirlKey15", "DiceGamesPurchasedKey1"},
                        {12, 38, "CardGameGirlKey1238", "DiceGamesPurchasedKey12"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.girlKey);
        EXPECT_FALSE(locations.IsCardGameOpened(row.location));
        purchases.NoteCardGameBought(row.location, row.girl);
        // The stored value is the girl's id, whereas the dice key below holds a running count.
        EXPECT_EQ(storage.TryGetData<int>(row.girlKey), row.girl);
        EXPECT_TRUE(locations.IsCardGameOpened(row.location));

        EXPECT_EQ(purchases.DiceGamesBought(row.location), 0);
        purchases.NoteDiceGameBought(row.location);
        purchases.NoteDiceGameBought(row.location);
        EXPECT_EQ(storage.TryGetData<int>(row.diceKey), 2);
        EXPECT_EQ(purchases.DiceGamesBought(row.location), 2);
    }
}

}  // namespace
}  // namespace hollyfen
