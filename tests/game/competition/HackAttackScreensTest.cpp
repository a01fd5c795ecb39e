/*
 * Whole hack attack sessions are played through scripts against the game and its server: the
 * intro, raids, photo purchases, the chart, robberies and the final reward. The fixture sets the
 * server's rota before the launch, and LaunchPayer then makes the player eligible with a purchase
 * and starts the game again. Most tests go on from the tappable hack attack button, with the
 * windows of that start already closed. The scripts wait for windows and buttons by name, so a
 * renamed node or a changed order of popups stops them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/Log.h"
#include "core/async/Owner.h"
#include "core/io/Files.h"
#include "core/text/Format.h"
#include "game/common/PlainName.h"
#include "game/common/TournamentSignals.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/Signals.h"
#include "game/server/NakamaServer.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// A hack attack that runs all week, from the first start.
constexpr std::string_view AllWeek =
    R"({"weekMinutes": 10080, "events": [], "weekdayEvents": [{"kinds": ["HackAttack"], "startHour": 0, "hours": 168}]})";

/// A hack attack that ends on Sunday at four in the afternoon, six days after the first start.
constexpr std::string_view UntilSunday =
    R"({"weekMinutes": 10080, "events": [], "weekdayEvents": [{"kinds": ["HackAttack"], "startHour": 0, "hours": 160}]})";

/// Picks three spots of the raid that the spin has started, and leaves it.
constexpr std::string_view Raid = R"(
next-spin Raid Raid Raid
tap SpinButton
until tappable spot1
wait 1.5
tap spot1
wait 2
tap spot2
wait 2
tap spot3
until tappable raidWin/ok
tap raidWin/ok
until idle
until tappable hackAttackButton
)";

class HackAttackScreensTest : public GameTest {
public:
    // The rota is replaced before anything is launched, so that the server starts with it. A test
    // that needs another one replaces it again before LaunchPayer.
    HackAttackScreensTest() { ReplaceAsset("server/rota.json", AllWeek); }

    /// A player who has bought something may take part before the fiftieth spin. The next start shows the hack attack,
    /// and its intro first, unless the test is to see that itself.
    void LaunchPayer(bool leaveTheStart = false) {
        Launch();
        // The pack is bought in the first session, and the relaunch gives the start that shows the
        // hack attack.
        Play(R"(
set data tEvent_Vip1 true
start-pack AchievementPack0
until open AchievementPackWindow
tap AchievementPackWindow/buy
tap StoreSheet/confirm
until visible energyOverlay
relaunch
)");
        // With true the caller finds the intro still ahead and must get through these windows
        // itself.
        if (!leaveTheStart) {
            PassTheStart();
        }
    }

    /// The intro, the hack attack and the mail that the start shows.
    void PassTheStart() {
        Play(R"(
until open HackAttackIntroWindow
tap next
tap next
tap next
until open HackAttackWindow
tap HackAttackWindow/close
until closed HackAttackWindow
until open MailWindow
tap MailWindow/close
until closed MailWindow
until tappable hackAttackButton
)");
    }

    // The extra second lets the window settle before anything in it is tapped or read.
    void OpenHackAttack() { Play("tap hackAttackButton \n until open HackAttackWindow \n wait 1"); }
};

TEST_F(HackAttackScreensTest, TheStartShowsTheIntroOnceThenTheHackAttackAndARaidRaisesTheBalanceOnTheServer) {
    LaunchPayer(true);
    // After two taps the intro must still be the only window; the third tap leads on to the hack
    // attack. The balance of 0 read here is what the raid has to raise.
    Play(R"(
until open HackAttackIntroWindow
tap next
tap next
expect windows = HackAttackIntroWindow
tap next
until open HackAttackWindow
expect data WasHackTutorialShown = true
expect BitCoins = 0
tap HackAttackWindow/close
until closed HackAttackWindow
until open MailWindow
tap MailWindow/close
until closed MailWindow
until tappable hackAttackButton
)");
    Play(Raid);
    // The balance is read only after the window has opened again, because opening it is what
    // fetches the new one.
    OpenHackAttack();
    EXPECT_GT(std::stoi(Get("BitCoins")), 0) << "read again from the server as the window opened";
    Play("tap HackAttackWindow/close \n until closed HackAttackWindow");
    OpenHackAttack();
    EXPECT_EQ(Get("windows"), "HackAttackWindow") << "no intro the second time";
}

TEST_F(HackAttackScreensTest, ASpotTouchedWhileTheLastFindStillFliesStaysUnsearched) {
    LaunchPayer();
    // Half a second after spot1 the find is still on its way, so the tap on spot2 does nothing:
    // its marker move2 stays visible while move1 is gone. The same tap counts once another two
    // seconds have passed. The shared raid script waits two seconds between spots for this reason.
    Play(R"(
set data WasHackTutorialShown true
next-spin Raid Raid Raid
tap SpinButton
until tappable spot1
wait 1.5
tap spot1
wait 0.5
tap spot2
wait 0.5
expect visible move1 = 0
expect visible move2 = 1
wait 1.5
tap spot2
wait 2
tap spot3
expect visible move3 = 0
until tappable raidWin/ok
tap raidWin/ok
tap raidWin/ok
until idle
until tappable hackAttackButton
)");
}

TEST_F(HackAttackScreensTest, WithTooFewBitcoinsAPhotoSellsTheChestAndThenItsBitcoinsBuyThePhoto) {
    LaunchPayer();
    Play("set data WasHackTutorialShown true");
    OpenHackAttack();
    // The player has no bitcoins yet, so tapping the photo leads to the store sheet and the chest
    // instead of the photo.
    Play(R"(
expect visible protectionPopup = 0
tap photo1
tap StoreSheet/confirm
until open HackAttackChestWindow
)");
    // Read while the chest is still opening, which shows that the purchase pays first and the
    // animation follows. As the balance was 0 before, the whole of it came from the chest, and
    // item3 must show the same number.
    const std::string bitcoins = Get("BitCoins");
    EXPECT_GE(std::stoi(bitcoins), 150) << "the chest's bitcoins, before any window shows them";
    Play(R"(
until visible HackAttackChestWindow/item3
wait 1
)");
    EXPECT_EQ(Get("text HackAttackChestWindow/item3"), bitcoins) << "the chest shows what it paid";
    Play(R"(
tap HackAttackChestWindow/continue
until closed HackAttackChestWindow
expect visible shield = 1
)");
    // The protection's popup came up with the purchase and has had its five seconds under the chest; the badge brings
    // it back.
    Play(R"(
expect visible protectionPopup = 0
tap shield
until visible protectionPopup
tap protectionClose
)");
    // Taken after the chest has paid, so that the difference below leaves out the chest's own
    // coins.
    const int money = std::stoi(Get("Money"));
    // The second tap on the same photo can now be paid for. Photo 15 ends up as read because its
    // preview was opened and its animation closed.
    Play(R"(
tap photo1
until tappable previewButton
tap previewButton
until open CalendarChestAnimationWindow
wait 3
tap background
until closed CalendarChestAnimationWindow
expect windows = HackAttackWindow
expect photo 15 = read
)");
    EXPECT_GE(std::stoi(Get("Money")), money + 50000) << "the photo's coins";
    EXPECT_EQ(Get("text photo2/costLabel"), "200") << "the next photo's price";
}

TEST_F(HackAttackScreensTest, APhotoThatTheAtlasLacksIsLookedForInTheDownloadsForItsTileAndItsPreview) {
    std::string photos = Files::Read("assets/configs/PhotoConfig.json");
    const std::string first = R"("id": 15, "textMessageAlias": "Chat/Photo_15", "spriteName": "15")";
    // Stops the test if the config's wording has changed; replacing at npos would throw.
    ASSERT_NE(photos.find(first), std::string::npos);
    photos.replace(photos.find(first), first.size(),
                   R"("id": 15, "textMessageAlias": "Chat/Photo_15", "spriteName": "lost")");
    ReplaceAsset("configs/PhotoConfig.json", photos);
    LaunchPayer(true);
    {
        // The start shows the hack attack once already.
        const Log::Capture ignored([](LogLevel /*level*/, std::string_view /*line*/) {});
        PassTheStart();
    }
    // Owned, its tile is the last.
    Play("set data WasHackTutorialShown true \n give-photo 15");
    // Declared outside the block because the capture writes to it by reference and the lines are
    // checked after the capture has ended.
    std::vector<std::string> lines;
    {
        const Log::Capture capture([&lines](LogLevel /*level*/, std::string_view line) { lines.emplace_back(line); });
        OpenHackAttack();
        EXPECT_THAT(lines, testing::Contains("[GirlPhoto][Init] Error: Failed to load sprite name : lost!"));
        // No preview has been asked for so far, so the error above can only come from the tile.
        EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("[ShowPhotoPreview]"))));
        Play("tap photo6 \n until tappable previewButton");
    }
    EXPECT_THAT(lines, testing::Contains("[HackAttackWindow][ShowPhotoPreview]spriteName: lost"));
    // Two failed lookups are expected because the preview looks the sprite up for itself instead
    // of taking over the tile's result.
    EXPECT_EQ(std::ranges::count(lines, "[GirlPhoto][Init] Error: Failed to load sprite name : lost!"), 2)
        << "the tile's, then the preview's";
    EXPECT_EQ(std::ranges::count(lines, "[GirlPhoto][Init]imageAlias: lost"), 2) << "each asked the downloads";
    Play("tap previewButton \n until hidden previewButton \n expect windows = HackAttackWindow");
}

TEST_F(HackAttackScreensTest, OfflineTheWindowWaitsForAPurchaseUnderWayBeforeItCloses) {
    LaunchPayer();
    Play("set data WasHackTutorialShown true");
    OpenHackAttack();
    // The connection goes while the store sheet is open. Closing the window at this point would
    // cut off the purchase, so it must still be there two seconds later.
    Play("tap photo1 \n until visible StoreSheet \n online off \n wait 2");
    EXPECT_THAT(Get("windows"), testing::HasSubstr("HackAttackWindow"));
    // Confirming ends the purchase, and only then does the window give in to being offline.
    Play("tap StoreSheet/confirm \n until closed HackAttackWindow");
    EXPECT_GE(std::stoi(Get("BitCoins")), 150) << "the chest was paid all the same";
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty()) << "the bitcoins are kept, to be sent again when online";
}

TEST_F(HackAttackScreensTest, TheInfoListsTheBetsFromTheHighest) {
    LaunchPayer();
    Play("set data WasHackTutorialShown true");
    OpenHackAttack();
    // The first row holds the highest bet, X50, and the eighth the lowest, X1.
    Play("tap info \n until open HackAttackInfoWindow \n expect text row1 = X50 \n expect text row8 = X1");
}

TEST_F(HackAttackScreensTest, APlayerWhomTheBoardDoesNotHoldYetSeesTheirOwnRowWithNoPlaceAndTheBalance) {
    LaunchPayer();
    Play("set data WasHackTutorialShown true");
    // Our own server seats a player as they join; a board that has no record of the player until the first score
    // answers without one, before the chart reads it.
    Owner listener;
    // The record is taken out in the signal itself, so each update of the table loses it again
    // before the chart is drawn. The table is handed out as const, hence the cast.
    Signals::Subscribe<TableUpdatedSignal>(listener, [] {
        auto& table = const_cast<LeaderboardTable&>(GetManager<HackAttackManager>().Table());
        const std::string self = GetManager<NakamaServer>().UserId();
        std::erase_if(table.records->records, [&](const ApiRecord& row) { return row.ownerId == self; });
    });
    OpenHackAttack();
    Play("tap chartTab \n wait 2 \n until visible TournamentRecord \n wait 1");
    EXPECT_EQ(Get("visible ownRow"), "1");
    EXPECT_EQ(Get("visible ownShade"), "1");
    // The row is built from what the game knows itself: a dash for the place, the player's balance
    // as the score, and no prizes, since these depend on a place.
    EXPECT_EQ(Get("text ownRow/place"), "-");
    EXPECT_EQ(Get("text ownRow/score"), Get("BitCoins"));
    for (const char* prize : {"money", "energy", "photo", "golden", "diamond"}) {
        EXPECT_EQ(Get(std::string("visible ownRow/") + prize), "0") << prize;
    }
}

TEST_F(HackAttackScreensTest, ABotsRobberyArrivesAsMail) {
    LaunchPayer();
    // The player gets 40 bitcoins, so that there is something to rob. Nothing has been taken two
    // seconds later; the robbery shows up only after time has passed between two starts.
    Play("set data WasHackTutorialShown true \n rob 40 \n wait 2");
    EXPECT_EQ(Get("robbery"), "none");
    Play("relaunch +29000 \n wait 5");
    EXPECT_THAT(Get("robbery"), testing::MatchesRegex("[0-9]+ by .+"));
}

TEST_F(HackAttackScreensTest, TheNextStartAfterTheEndPaysThePlaceOnceAsTheResultCloses) {
    // Replaces the fixture's rota, which runs all week, so that the event can end between the two
    // starts.
    ReplaceAsset("server/rota.json", UntilSunday);
    LaunchPayer();
    Play("set data WasHackTutorialShown true \n set data Username <b>Ann</b> \n rob 30 \n wait 2 \n relaunch +543600");
    // The calendar comes up before the result and has to be dismissed first.
    Play("until open RewardCalendarWindow \n key Escape \n until open HackAttackRewardWindow");
    EXPECT_EQ(Get("text result/score"), "30");
    // The name reads ‹b›Ann‹/b› with its brackets replaced. At ten characters it is short enough
    // to be shown uncut.
    EXPECT_EQ(Get("text result/name"), PlainName("<b>Ann</b>")) << "a chosen name opens no tag";
    // Read while the result is open and the reward is still unpaid, so the difference is exactly
    // what closing it pays.
    const int money = std::stoi(Get("Money"));
    Play("tap HackAttackRewardWindow/close \n until closed HackAttackRewardWindow");
    EXPECT_EQ(std::stoi(Get("Money")), money + 40000) << "the reward of a place past the list, paid as it closed";
    // A further start must neither show the result again nor pay a second time, so the balance is
    // compared with the same earlier amount.
    Play("relaunch +60 \n until open RewardCalendarWindow \n key Escape \n wait 5");
    EXPECT_THAT(Get("windows"), testing::Not(testing::HasSubstr("HackAttack")));
    EXPECT_EQ(std::stoi(Get("Money")), money + 40000);
}

TEST_F(HackAttackScreensTest, AResultClosedWhileItsPrizeFliesLeavesTheCountersShowingAll) {
    ReplaceAsset("server/rota.json", UntilSunday);
    LaunchPayer();
    Play("set data WasHackTutorialShown true \n rob 30 \n wait 2 \n relaunch +543600");
    Play("until open RewardCalendarWindow \n key Escape \n until open HackAttackRewardWindow");
    // At 0.6 seconds after the claim the prize is still flying, and Escape closes the window under
    // it.
    Play("tap claim \n wait 0.6 \n key Escape \n until closed HackAttackRewardWindow \n until open MailWindow");
    Play("close MailWindow \n wait 2");
    // The counter must have caught up with the stored amount even though the flight was cut short.
    // Thousands are split by spaces and one more follows the number, so 100000 reads "100 000 ".
    EXPECT_EQ(Get("text WalletViewItem"),
              FormatNumber(std::stoi(Get("Money")), "#,##0", {.groupSeparator = " "}) + " ");
}

}  // namespace
}  // namespace hollyfen
