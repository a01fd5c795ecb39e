/*
 * Plays the location screen from the outside, with scripts that tap and wait, and from the inside,
 * with signals that grant stages or switch locations. A purchase runs from the button through the
 * price and its game or flight to the girl's progress, and the tests interrupt that path by
 * leaving, reloading, killing the game or lacking coins. Stages and windows are replaced before
 * the launch, and outcomes are read from managers, stored data and visible nodes. Later tests
 * watch single frames, languages and map pictures.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/MainScreenSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/Commands.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationStageViewsConfig.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PhotoManager.h"
#include "platform/translation/Translation.h"
#include "play/Screen.h"
#include "support/core/CoreTest.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Stands in for another feature's window: it only closes, and runs no callback.
constexpr auto BareWindow = R"(<Dialog component="AnimatedWindow"/>)";

class LocationScreenTest : public GameTest {
public:
    // The money covers any purchase these tests make, so a price matters only where a test sets
    // Money itself. Asset replacements such as SetStages and MakeBare come before this call,
    // because it launches the game.
    void Enter() {
        Launch();
        Play("set Money 100000000 \n tap toLocation \n until tappable purchasesButton \n wait 1");
    }

    void MakeBare(std::string_view windowKey) {
        ReplaceAsset(fmt::format("templates/Prefabs/UI/Windows/{}.xml", windowKey), BareWindow);
    }

    /// Gives the first location's girls these stages, as JSON.
    void SetStages(std::string_view stages) {
        // Doubled braces come out as single ones in the JSON, and the argument {0} is used three
        // times to give the same stages to each girl.
        ReplaceAsset("configs/Stages.json",
                     fmt::format(R"({{"locations": [{{"id": 0, "girls": [{{"id": 1, "stages": {0}}},
                                     {{"id": 2, "stages": {0}}}, {{"id": 3, "stages": {0}}}]}}]}})",
                                 stages));
    }

    // Rows count from 0 while girl ids count from 1, so in the first location row 1 is girl 2. It
    // returns right after the tap, and the caller waits for what follows.
    void Buy(int row) {
        Play(
            fmt::format("tap purchasesButton \n until open LocationPurchasesWindow \n "
                        "tap LocationPurchasesItemView[{}]/buy",
                        row));
    }

    /// Its close button first leads to the offer of a video.
    void LeaveTheOffer() {
        Play("until open OutOfMoneyWindow \n key Escape \n wait 0.5 \n key Escape \n until closed OutOfMoneyWindow");
    }

    // Reports a stage as already purchased, which skips the price, the purchases window and any
    // game.
    static void Grant(int girlId, StageType stage) { Signals::Fire(LocationStagePurchasedSignal{stage, girlId, true}); }

    // A dice stage is not finished by being bought; it counts once the finishing signal follows,
    // so that signal must come last.
    static void GrantEveryPose(int girlId) {
        Grant(girlId, StageType::Dialog);
        Grant(girlId, StageType::Dialog);
        Grant(girlId, StageType::DiceGame);
        Signals::Fire<DialogFinishedSignal>();
    }

    template <class Signal>
    void Count(int& count) {
        // The counter is captured by reference, so it has to be alive whenever the signal fires.
        Signals::Subscribe<Signal>(listener, [&count] { ++count; });
    }

    static LocationsController& Locations() { return GetManager<LocationsController>(); }

    // Ties the counting subscriptions to the fixture's lifetime.
    Owner listener;
};

class CommandsTest : public CoreTest {};

TEST(StagePriceTest, IsCutToWholeThousandsAndMillions) {
    // Prices are cut, not rounded: 1,999 becomes 1K. Millions are the largest unit, so two
    // thousand million reads 2000M.
    const std::pair<int, std::string_view> prices[] = {{999, "999"},      {1'000, "1K"},     {1'999, "1K"},
                                                       {999'999, "999K"}, {1'000'000, "1M"}, {2'000'000'000, "2000M"}};
    for (const auto& [price, text] : prices) {
        EXPECT_EQ(GetPriceValue(price), text);
    }
}

TEST_F(CommandsTest, AWrappedTaskCallsBackWhenItEnds) {
    const Completion<> work;
    const auto command = CommandExtensions::ToCommand(work.GetTask());
    int calls = 0;
    command->Execute([&calls] { ++calls; });
    // Executing the command must not call back by itself. The call comes within Complete, with no
    // frame run in between.
    EXPECT_EQ(calls, 0);
    work.Complete();
    EXPECT_EQ(calls, 1);
}

TEST_F(LocationScreenTest, NothingIsSoldWhileTheSceneLoads) {
    Enter();
    Signals::Fire(SwitchLocationSignal{2});
    // The missing progress view shows that the new scene is still loading when the button is
    // tapped, so this tap must open nothing. The same tap works once the view is there.
    Play("tap purchasesButton \n expect visible LocationProgressView = 0");
    EXPECT_THAT(Get("windows"), testing::Not(HasSubstr("LocationPurchasesWindow")));

    Play("until visible LocationProgressView \n tap purchasesButton \n until open LocationPurchasesWindow");
}

TEST_F(LocationScreenTest, AnOvertakenLoadLeavesNoSecondScene) {
    Enter();
    Signals::Fire(SwitchLocationSignal{2});
    // The second switch comes before the first load can end. Ten seconds give the abandoned load
    // time to finish, and a single progress view then proves that its scene was not kept.
    Signals::Fire(SwitchLocationSignal{1});
    Play("wait 10 \n expect visible LocationProgressView = 1");
    // Girl 4 belongs to location 1, so her gift also shows that the location asked for last is the
    // current one.
    Grant(4, StageType::Gift);
    EXPECT_EQ(Locations().GetTotalProgress(), 1);
}

TEST_F(LocationScreenTest, OneOpeningSellsOneStage) {
    Enter();
    int requests = 0;
    Count<UpgradeLocationStagesSignal>(requests);
    Buy(0);
    // The second tap follows the first at once, while the window is still there, and must not ask
    // for another stage.
    Play("tap LocationPurchasesItemView[1]/buy \n until tappable purchasesButton");
    EXPECT_EQ(requests, 1);
}

TEST_F(LocationScreenTest, TheGirlsNextPricesAreWorkedOutBeforeThePurchasesOpenAndAgainOnceAStageIsBought) {
    Launch();
    const auto& purchases = GetManager<LocationPurchasesManager>();
    const auto allReady = [&] {
        // The index is read at each call, so the same check serves again after the switch of
        // location.
        const int location = Locations().CurrentLocationIndex();
        return std::ranges::all_of(purchases.GetGirls(location), [&](const LocationsPurchasesConfig::Girl& girl) {
            return purchases.IsPriceReady(location, girl.id);
        });
    };
    Play("set Money 100000000 \n tap toLocation \n until tappable purchasesButton \n wait 0.1");
    EXPECT_TRUE(allReady());
    // Kept by value, to compare with the price of her next stage after the purchase.
    const BigInteger before = purchases.GetPrice(Locations().CurrentLocationIndex(), 2);

    Buy(1);
    Play("until tappable purchasesButton \n wait 0.1");
    EXPECT_TRUE(allReady());
    const BigInteger after = purchases.GetPrice(Locations().CurrentLocationIndex(), 2);
    // Being ready is not enough, as the old price would be ready too. The higher value shows that
    // it was worked out again.
    EXPECT_GT(after, before);

    Play("set data MaxLocationIndex 2");
    Signals::Fire(SwitchLocationSignal{2});
    Play("until visible LocationProgressView \n until tappable purchasesButton \n wait 0.1");
    // Without this the check below could pass on the prices of the location just left.
    ASSERT_EQ(Locations().CurrentLocationIndex(), 2);
    EXPECT_TRUE(allReady());
}

TEST_F(LocationScreenTest, ADiceStageEndsOnceHoweverItsGameIsLeft) {
    SetStages(R"(["DiceGame"])");
    MakeBare("DiceGameWindow");
    MakeBare("GirlsFileWindow");
    Enter();
    int endings = 0;
    Count<DialogFinishedSignal>(endings);

    Buy(1);
    // The bare window closes without running any callback, so the stage has to end through the
    // closing alone, and then just once.
    Play("until open DiceGameWindow \n tap DiceGameWindow/close \n until closed LocationPurchasesWindow");
    EXPECT_EQ(endings, 1);
    Play("expect data DiceGamesPurchasedKey0 = 1");
    EXPECT_EQ(Locations().Progress().FindGirl(2)->currentDialogId, 2);
}

TEST_F(LocationScreenTest, AGameWaitsForTheMissingCoins) {
    SetStages(R"(["CardGame"])");
    MakeBare("CardGameWindow");
    Enter();
    const BigInteger price = GetManager<LocationPurchasesManager>().GetPrice(0, 2);

    // The price is 500 more than the money, so the first offer is left with the coins still
    // missing and nothing is bought.
    Play(fmt::format("set Money {}", price - 500));
    Buy(1);
    LeaveTheOffer();
    Play("until tappable LocationPurchasesItemView[1]/buy");
    EXPECT_EQ(Locations().GetTotalProgress(), 0);

    // Now the missing coins arrive while the offer is open. Leaving it resumes the purchase
    // without another tap, and the exact price brings Money down to 0.
    Play(fmt::format("tap LocationPurchasesItemView[1]/buy \n until open OutOfMoneyWindow \n set Money {}", price));
    LeaveTheOffer();
    Play("until open CardGameWindow \n expect Money = 0 \n expect data CardGameGirlKey02 = 2");
    EXPECT_TRUE(Locations().IsCardGameOpened(0));
}

TEST_F(LocationScreenTest, AGiftWithoutAPlaceFreesTheMainScreen) {
    Enter();
    // Her two gift places have ids 0 and 1, so 2 is one past the end. The error is reported, yet
    // the window must close and the button be tappable again.
    Locations().Progress().FindGirl(1)->currentGiftId = 2;
    Buy(0);
    Play("until closed LocationPurchasesWindow \n until tappable purchasesButton");
    EXPECT_THAT(session.TakeErrors(), Contains(HasSubstr("gift ID = 2 is OUT OF RANGE in gift.items(2)")));
}

TEST_F(LocationScreenTest, LeavingDuringThePhotoFlightGrantsItOnce) {
    Enter();
    int grants = 0;
    Count<GiftGivenSignal>(grants);
    Buy(1);
    Play("until visible PhotoRewardItemView");
    EXPECT_EQ(grants, 0);

    // Leaving the screen in mid-flight unlocks the photo at once. The 4 seconds after it give the
    // flight time to grant a second time, if it were still running.
    Signals::Fire(SwitchUIContainerSignal{ContainerType::SlotMachine});
    EXPECT_TRUE(GetManager<PhotoManager>().IsPhotoUnlocked(21));
    Play("wait 4");
    EXPECT_EQ(grants, 1);
}

TEST_F(LocationScreenTest, FromTheThirdLocationTheLastGiftStepCompletesIt) {
    Enter();
    Signals::Fire(SwitchLocationSignal{2});
    Play("until visible LocationProgressView");
    // With three girls to a location, index 2 holds ids 7 to 9. Everything but the gifts is
    // granted first, so that the gifts alone decide.
    for (const int girlId : {7, 8, 9}) {
        Grant(girlId, StageType::CardGame);
        GrantEveryPose(girlId);
    }
    Grant(7, StageType::Gift);
    Grant(8, StageType::Gift);
    // Two of three gifts do not complete the location; the flag must turn with the third.
    EXPECT_FALSE(Locations().Progress().isCompleted);

    Grant(9, StageType::Gift);
    EXPECT_TRUE(Locations().Progress().isCompleted);
}

TEST_F(LocationScreenTest, ACompletionThatIsAnnouncedTwiceCountsOnce) {
    Launch();
    // Dialog progress alone completes the first location: no gift is touched here. The change is
    // made in place and reaches the next launch through the save.
    for (Progress& girl : Locations().Progress().progress) {
        girl.currentDialogId = 4;
    }
    // The secret room, open at this progress, would start its tour first.
    Play("set data tEvent_SecretRoomRework true \n relaunch \n tap toLocation \n until open LocationCompletedWindow");
    EXPECT_EQ(Locations().MaxLocationIndex(), 1);

    Play("close LocationCompletedWindow");
    // This announces the same completion again. The window may open once more, but the highest
    // index must stay at 1 and not go on to 2.
    Signals::Fire<ReadyToShowTutorial>();
    Play("until open LocationCompletedWindow");
    EXPECT_EQ(Locations().MaxLocationIndex(), 1);
}

TEST_F(LocationScreenTest, TapsCycleThroughHerPhrasesAndHastyOnesDoNotCount) {
    Enter();
    // The fourth round expects phrase 1 again, so there are three in the cycle. Had the hasty
    // second tap counted, the first round would already show phrase 2.
    for (const int number : {1, 2, 3, 1}) {
        Play("wait 2.1 \n tap girl2/button \n wait 0.5 \n tap girl2/button");
        EXPECT_EQ(Get("text girl2/bubble"), Translate(fmt::format("Bubbles/Tap_2_{}", number)));
    }
}

TEST_F(LocationScreenTest, EveryPhraseOfAGirlLeavesTheOtherGirlsHeadsInViewAndStaysOnTheScreen) {
    Enter();
    for (const char* size : {"1280x720", "1024x768", "2520x1080"}) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        // Taken after the resize, because the world rectangle changes with the window's shape.
        const Rect screen = Stage::Current().Root().WorldRect();
        for (int girl = 1; girl <= 3; ++girl) {
            for (int phrase = 1; phrase <= 3; ++phrase) {
                SCOPED_TRACE(fmt::format("girl {}, phrase {}", girl, phrase));
                // The wait of 2.1 seconds makes each tap count, and so three rounds go through her
                // three phrases. The phrase number itself is used only in failure messages.
                Play(fmt::format("wait 2.1 \n tap girl{0}/button \n wait 0.6", girl));
                const Rect bubble = Screen::RequireVisible(fmt::format("girl{}/bubble", girl)).WorldRect();
                // A rectangle equals its intersection with the screen only when it lies wholly
                // inside it.
                EXPECT_EQ(bubble.Intersection(screen), bubble) << "it leaves the screen";
                for (int other = 1; other <= 3; ++other) {
                    const Rect figure = Screen::RequireVisible(fmt::format("girl{}/button", other)).WorldRect();
                    // Her head and hair take the top fifth of her figure.
                    const Rect head{{figure.min.x, figure.max.y - figure.Height() / 5.0F}, figure.max};
                    // The speaker herself is left out, as her own bubble may overlap her. World y
                    // grows upwards, so for a figure from 0 to 500 the head is 400 to 500.
                    EXPECT_TRUE(other == girl || bubble.Intersection(head).IsEmpty()) << "it covers girl " << other;
                }
            }
        }
    }
}

TEST_F(LocationScreenTest, ALongPressAsksForDressingAndIsNoTap) {
    MakeBare("DressingWindow");
    Enter();
    // The first 4 seconds let a welcome bubble go away, so that a bubble seen at the end could
    // only come from the press being taken for a tap.
    Play("wait 4 \n hold girl3/button 1 \n until open DressingWindow \n expect visible girl3/bubble = 0");
}

/// The clothes items that the shown location's girls have won.
int WonClothes() {
    int won = 0;
    for (const Progress& girl : GetManager<LocationsController>().Progress().progress) {
        // Only worn items are counted, in the current location alone. An item won but taken off is
        // not included.
        won += static_cast<int>(std::ranges::count_if(girl.clothesStates, &GirlClothesItem::IsWorn));
    }
    return won;
}

TEST_F(LocationScreenTest, ADressingTripleEndedByAKillStillPaysItsItemAndTheBetLessOne) {
    Launch();
    Play("set data tEvent_SecretRoomRework true \n relaunch \n until scene Main \n wait 1");
    const int won = WonClothes();
    // The two taps bring the bet to 3, as 20 falling to 17 shows. The kill comes while the first
    // cards still wait for a choice.
    Play(
        "set Energy 20 \n tap BetButton \n tap BetButton \n next-spin Dressing Dressing Dressing \n tap SpinButton \n"
        "until tappable girlCards/CardView[0] \n expect Energy = 17 \n kill \n until scene Main \n wait 2");
    // The bet less one comes back: 17+2=19. The item is granted as well, although nobody chose it,
    // and no window is reopened.
    EXPECT_EQ(Get("Energy"), "19");
    EXPECT_EQ(WonClothes(), won + 1);
    EXPECT_EQ(Get("windows"), "");

    // Paid once.
    Play("relaunch \n until scene Main \n wait 2");
    EXPECT_EQ(Get("Energy"), "19");
    EXPECT_EQ(WonClothes(), won + 1);

    // A choice made before the kill is the player's, and is not paid again; the energy still is.
    Play(
        "set Energy 20 \n next-spin Dressing Dressing Dressing \n tap SpinButton \n"
        "until tappable girlCards/CardView[0] \n tap girlCards/CardView[0] \n until tappable clothesCards/CardView[0] "
        "\n"
        "tap clothesCards/CardView[0] \n until tappable DressingSelectionWindow/continue \n kill \n until scene Main \n"
        "wait 2");
    // One more item than before, not two: the chosen one was already granted when the kill came.
    // The energy had not been returned yet, so 3-1=2 is still added to 17.
    EXPECT_EQ(WonClothes(), won + 2);
    EXPECT_EQ(Get("Energy"), "19");
}

}  // namespace
}  // namespace hollyfen

namespace hollyfen {
namespace {

/// The pictures of the map's cards in sight, each card's location and its girls' faces: a name each, empty where none.
std::vector<std::string> MapPicturesInSight() {
    std::vector<std::string> names;
    for (Node* card : Screen::FindVisible("LocationsSelectionWindow/LocationItemScrollViewCell")) {
        for (const Image* image : card->GetComponentsInChildren<Image>()) {
            if (const std::string& name = image->GetNode().Name(); name == "picture" || name.starts_with("avatar")) {
                // An image without a sprite is kept as an empty name, so a test can find the gap.
                // Skipping it would hide a missing picture.
                names.push_back(image->GetSprite() ? image->GetSprite().Name() : "");
            }
        }
    }
    return names;
}

/// The purchase rows of the girls, and how many show a girl's figure.
struct PurchaseRows {
    int rows = 0;
    // Rows whose name label has some text.
    int named = 0;
    int figures = 0;
};

PurchaseRows CountPurchaseRows() {
    PurchaseRows counts;
    for (const Node* row : Screen::FindVisible("LocationsPurchasesWindow/LocationPurchasesItemView")) {
        ++counts.rows;
        counts.named += row->Find("name")->GetComponentInChildren<Label>()->Text().empty() ? 0 : 1;
        counts.figures += row->Find("girl")->Require<SkeletonGraphic>().GetSkeleton() ? 1 : 0;
    }
    return counts;
}

TEST_F(LocationScreenTest, ThePurchasesNameTheGirlsAtOnceAndBringTheirFiguresAFrameApart) {
    Enter();
    Play("tap purchasesButton");
    constexpr int Patience = 60;
    int frame = 0;
    // One step is about a sixtieth of a second. The counter is not reset between the two loops, so
    // the rows and their figures share about one second in total.
    for (; frame < Patience && CountPurchaseRows().rows == 0; ++frame) {
        Play("wait 0.0167");
    }
    const PurchaseRows first = CountPurchaseRows();
    ASSERT_EQ(first.rows, 3);
    EXPECT_EQ(first.named, 3);
    for (int shown = first.figures; frame < Patience && shown < 3; ++frame) {
        Play("wait 0.0167");
        const int now = CountPurchaseRows().figures;
        // Figures already there in the first frame are the starting point; after that each frame
        // may add one at most.
        EXPECT_LE(now - shown, 1) << "in one frame";
        shown = now;
    }
    // If patience ran out, the loop above ends without complaint, and this is where it fails.
    EXPECT_EQ(CountPurchaseRows().figures, 3);
    // Closed before its figures have all come, the window leaves nothing that goes on to show them.
    Play("key Escape \n until tappable purchasesButton \n tap purchasesButton \n wait 0.0167 \n key Escape \n wait 1");
    EXPECT_EQ(CountPurchaseRows().rows, 0);
}

TEST_F(LocationScreenTest, WhatTheGirlsAreSayingTurnsToTheLanguageChosenMeanwhile) {
    Launch();
    // Her welcome, as the location first shows, and then the phrase of a tap.
    Play("tap toLocation \n wait 0.5");
    std::vector<std::string> bubbles;
    for (int girl = 1; girl <= 3; ++girl) {
        // Which girl gives the welcome is not fixed here, so each is asked, and exactly one bubble
        // is expected.
        if (Get(fmt::format("visible girl{}/bubble", girl)) == "1") {
            bubbles.push_back(fmt::format("girl{}/bubble", girl));
        }
    }
    ASSERT_EQ(bubbles.size(), 1U);
    const std::string welcome = Get("text " + bubbles[0]);
    Play("language es \n wait 0.5");
    EXPECT_NE(Get("text " + bubbles[0]), welcome);
    EXPECT_THAT(Get("text " + bubbles[0]), testing::Not(testing::IsEmpty()));
    // Back in English, the 4 seconds let the welcome end, so that the bubble read next belongs to
    // the tap.
    Play("language en \n wait 4 \n tap girl2/button \n wait 0.5");
    ASSERT_EQ(Get("text girl2/bubble"), Translate("Bubbles/Tap_2_1"));
    Play("language es \n wait 0.5");
    EXPECT_EQ(Get("text girl2/bubble"), Translate("Bubbles/Tap_2_1"));
    // The line above would also hold if both the bubble and Translate had stayed in English. The
    // literal text rules that out.
    EXPECT_EQ(Get("text girl2/bubble"), "¡Siéntate donde quieras! Menos ahí. Ahí se sienta el gato.");
}

using LocationMapTest = GameTest;

TEST_F(LocationMapTest, TheMapsCardsShowTheirPicturesWhenTheyComeIntoSight) {
    Launch();
    // The index is set as saved data and takes effect with the relaunch. It opens enough locations
    // for the arrows to bring in other cards.
    Play("set data MaxLocationIndex 13 \n relaunch \n wait 1 \n open LocationsSelectionWindow");
    const auto first = MapPicturesInSight();
    ASSERT_FALSE(first.empty());
    EXPECT_THAT(first, testing::Not(testing::Contains("")));
    // The cards that the arrows bring in sight later have theirs too.
    Play("tap LocationsSelectionWindow/next \n wait 0.6 \n tap LocationsSelectionWindow/next \n wait 0.6");
    const auto later = MapPicturesInSight();
    // Proves that the arrows really moved the map, since otherwise the check below would repeat
    // the first one.
    EXPECT_NE(later, first);
    EXPECT_THAT(later, testing::Not(testing::Contains("")));
}

}  // namespace
}  // namespace hollyfen
