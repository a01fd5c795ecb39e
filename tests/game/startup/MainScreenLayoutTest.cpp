#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// Every way in that the main screen has, at its corners and down its sides.
const char* const WaysIn[] = {"avatarButton",      "menuButton",        "teachersDayButton", "tournamentButton",
                              "dailyBonusButton",  "freeEnergyButton",  "secretRoomButton",  "hackAttackButton",
                              "summerQuestButton", "collectionsButton", "vipButton",         "locationOffer",
                              "starterPack",       "eventsButton",      "masqueradeButton",  "trueFalseButton",
                              "toLocation"};

class MainScreenLayoutTest : public GameTest {
protected:
    /// The ways in that show, on every shape of screen: none covers another, all are on the screen, and the right
    /// edge's first one stands just under the menu, not alone further down.
    void ExpectWaysInClear() {
        ExpectClear(WaysIn);
        for (const char* size : {"1280x720", "1024x768", "2520x1080"}) {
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
        for (const char* size : {"1280x720", "1024x768", "2520x1080"}) {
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
        // The start's windows, one after another: a name for the board, the cup, the mail...
        for (int i = 0; i < 12 && !Get("windows").empty(); ++i) {
            Play("key Escape \n wait 1.5");
        }
        ASSERT_EQ(Get("windows"), "");
    }
};

TEST_F(MainScreenLayoutTest, OnATournamentWeekendTheTeachersDayAndTheTournamentBothHaveRoom) {
    LaunchOnAWeekend();
    ASSERT_EQ(Get("visible teachersDayButton"), "1");
    ASSERT_EQ(Get("visible tournamentButton"), "1");
    ExpectWaysInClear();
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
