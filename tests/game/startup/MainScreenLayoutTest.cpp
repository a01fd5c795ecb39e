#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

/// Every way in that the main screen has, at its corners and down its sides.
const char* const WaysIn[] = {"avatarButton",      "menuButton",        "teachersDayButton", "tournamentButton",
                              "dailyBonusButton",  "freeEnergyButton",  "secretRoomButton",  "hackAttackButton",
                              "summerQuestButton", "collectionsButton", "vipButton",         "locationOffer",
                              "starterPack",       "eventsButton",      "masqueradeButton",  "trueFalseButton",
                              "toLocation"};

/// The ways in down the right edge, each in a cell of its own.
const char* const RightColumn[] = {"tournamentButton", "dailyBonusButton",  "freeEnergyButton",
                                   "secretRoomButton", "hackAttackButton",  "summerQuestButton",
                                   "trueFalseButton",  "collectionsButton", "vipButton"};

/// The tournaments and the hack attack, all week long.
constexpr std::string_view EverythingAllWeek = R"({"weekMinutes": 10080,
    "events": [{"kinds": ["StrawberryTournament"], "startHour": 0, "hours": 168}],
    "weekdayEvents": [{"kinds": ["HackAttack"], "startHour": 0, "hours": 168}]})";

class MainScreenLayoutTest : public GameTest {
protected:
    /// The right edge's ways in that show are all of one size, on every shape of screen, whether a way in is a cell
    /// of the column itself or sits in one; and none covers another, the slot machine or the hostess.
    void ExpectRightColumnEven(std::size_t atLeast) {
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 1", size));
            std::vector<std::pair<std::string, Rect>> shown;
            for (const char* name : RightColumn) {
                for (const Node* node : Screen::FindVisible(name)) {
                    shown.emplace_back(name, node->WorldRect());
                }
            }
            ASSERT_GE(shown.size(), atLeast);
            const Vec2 first = shown.front().second.Size();
            for (const auto& [name, rect] : shown) {
                EXPECT_NEAR(rect.Width(), first.x, 0.5F) << name << " is not as wide as " << shown.front().first;
                EXPECT_NEAR(rect.Height(), first.y, 0.5F) << name << " is not as tall as " << shown.front().first;
                EXPECT_TRUE(IsInside(rect, ScreenRect())) << name;
                for (const char* other : {"cabinet/spinButton", "cabinet/betButton", "hostess"}) {
                    EXPECT_TRUE(IsApart(rect, VisibleRect(other))) << name << " covers " << other;
                }
            }
        }
        Play("size 1280x720 \n wait 1");
    }

    /// As if the player had spun the machine that often: the side events that wait for a number of spins open.
    void CountSpins(int spins) {
        for (int i = 0; i < spins; ++i) {
            Signals::Fire(SpinStartedSignal{});
        }
    }

    /// The ways in that show, on every shape of screen: none covers another, all are on the screen, and the right
    /// edge's first one stands just under the menu, not alone further down.
    void ExpectWaysInClear() {
        ExpectClear(WaysIn);
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 1", size));
            const Rect menu = Screen::RequireVisible("menuButton").WorldRect();
            const Rect first = Screen::RequireVisible("tournamentButton").WorldRect();
            const float gap = std::max(menu.min.y - first.max.y, first.min.y - menu.max.y);
            EXPECT_LT(gap, 0.5F * first.Size().y) << "the tournament's button stands apart from the menu";
        }
        Play("size 1280x720 \n wait 1");
    }

    /// None of the controls that show covers another, and all are on the screen, on every shape of screen.
    void ExpectClear(std::span<const char* const> names) {
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 1", size));
            const Rect screen = Stage::Current().Root().WorldRect();
            std::vector<std::pair<std::string, Rect>> shown;
            for (const char* name : names) {
                for (const Node* node : Screen::FindVisible(name)) {
                    shown.emplace_back(name, node->WorldRect());
                }
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const auto& [name, rect] = shown[i];
                EXPECT_EQ(rect.Intersection(screen), rect) << name << " leaves the screen";
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    EXPECT_TRUE(rect.Intersection(shown[j].second).IsEmpty()) << name << " covers " << shown[j].first;
                }
            }
        }
        Play("size 1280x720 \n wait 1");
    }

    /// A player of the fourth location on a tournament weekend, with the start's windows closed.
    void LaunchOnAWeekend() {
        Launch();
        // On to the Saturday, 12:00.
        Play(
            "clock +439200 \n set data tEvent_Raid true \n set data tEvent_Dressing true \n"
            "set data tEvent_Jackpot true \n set data tEvent_SecretRoomRework true \n skip-stages 1 4 \n"
            "skip-stages 2 4 \n skip-stages 3 4 \n relaunch \n relaunch \n wait 3");
        PassTheStart();
    }

    /// A player of the third location, with the card collection open and enough spins behind her for every side
    /// event, on Wednesday at the hour given, with the start's windows closed.
    void LaunchOnAWednesday(int hour) {
        Launch();
        CountSpins(150);
        Play(
            fmt::format("set data tEvent_Vip1 true \n set data tEvent_SecretRoomRework true \n"
                        "set config PartyForThreeConfig offers [] \n set data MaxLocationIndex 2 \n set data "
                        "CurrentLocationIndex 2 \n"
                        "unlock-collection \n clock +{} \n relaunch \n wait 3",
                        (48 + hour - 10) * 3600));
        PassTheStart();
    }

    /// The start's windows, one after another: a name for the board, the cup, the quiz, the mail, the masquerade's
    /// first talk...
    void PassTheStart() {
        for (int i = 0; i < 16 && !Get("windows").empty(); ++i) {
            Play(Screen::FindVisible("nextLine").empty() ? "key Escape \n wait 1.5" : "tap nextLine \n wait 1.5");
        }
        ASSERT_EQ(Get("windows"), "");
    }
};

TEST_F(MainScreenLayoutTest, OnATournamentWeekendTheTeachersDayAndTheTournamentBothHaveRoom) {
    LaunchOnAWeekend();
    ASSERT_EQ(Get("visible teachersDayButton"), "1");
    ASSERT_EQ(Get("visible tournamentButton"), "1");
    ExpectWaysInClear();
    ExpectRightColumnEven(2);
}

TEST_F(MainScreenLayoutTest, TheOpenMenuAndItsDimCoverEveryOtherWayIn) {
    LaunchOnAWeekend();
    ASSERT_EQ(Get("visible teachersDayButton"), "1");
    Play("tap menuButton \n wait 1.5");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 1", size));
        // Only the button that closes it again stands over the menu.
        EXPECT_TRUE(Screen::TryAimAt("menuButton"));
        for (const char* name : WaysIn) {
            if (std::string_view(name) != "menuButton") {
                EXPECT_FALSE(Screen::TryAimAt(name)) << name << " stands over the open menu";
            }
        }
    }
}

TEST_F(MainScreenLayoutTest, WhenEveryWayInDownTheRightEdgeIsLiveEachHasACellOfItsOwnAtOneSize) {
    ReplaceAsset("server/rota.json", EverythingAllWeek);
    LaunchOnAWednesday(10);
    for (const char* live : {"tournamentButton", "hackAttackButton", "summerQuestButton", "trueFalseButton",
                             "collectionsButton", "secretRoomButton", "vipButton"}) {
        ASSERT_EQ(Get(fmt::format("visible {}", live)), "1") << live;
    }
    ExpectWaysInClear();
    ExpectRightColumnEven(7);
}

TEST_F(MainScreenLayoutTest, TheMasqueradeAndTheSlotEventKeepClearOfTheSummerQuestAndTheQuiz) {
    LaunchOnAWednesday(14);
    for (const char* live : {"masqueradeButton", "summerQuestButton", "trueFalseButton"}) {
        ASSERT_EQ(Get(fmt::format("visible {}", live)), "1") << live;
    }
    ExpectClear(WaysIn);
    ExpectRightColumnEven(4);
}

TEST_F(MainScreenLayoutTest, InALocationTheOffersLeaveTheGamesRoom) {
    LaunchOnAWeekend();
    Play("tap toLocation \n wait 2");
    ASSERT_EQ(Get("visible locationOffer"), "1");
    ASSERT_EQ(Get("visible cardsButton"), "1");
    const char* const controls[] = {
        "avatarButton", "menuButton", "teachersDayButton", "locationOffer", "starterPack", "cardsButton",
        "diceButton",   "fileButton", "FreeMoneyButton",   "chatButton",    "toSlot",      "purchasesButton"};
    ExpectClear(controls);
}

}  // namespace
}  // namespace hollyfen
