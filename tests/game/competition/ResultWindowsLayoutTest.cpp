/*
 * Measures the tournament windows at a range of screen sizes: results, boards, rules, a quest map
 * and the hack attack. Each fixture first brings the game to the right moment with a script of
 * commands, moving the clock by relaunching and clearing other popups out of the way. The tests
 * then resize the screen, wait for the layout to settle, and compare the rectangles of named parts
 * as lying inside or apart from one another. Texts are read along the way to make sure that the
 * expected state is the one on screen.
 */
#include <string>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

/// A week's tournament that the player joins with a few points and that then ends: its result waits at the next start.
class ResultWindowsLayoutTest : public GameTest {
protected:
    /// The tournament of the shipped rota's first week, or of a later one, from the Friday afternoon of its start.
    /// Without `readComment`, it stops once the result is up, with the girl's comment on it.
    void FinishTheTournamentOfWeek(int week, int points = 5, bool readComment = true) {
        // 4 days and 3 hours make 99 hours, or 356,400 seconds, which leads from Monday at ten to
        // Friday at one in the afternoon. Week 2 adds two weeks to that, 1,566,000 seconds in all.
        constexpr int FirstFridayAfternoon = ((4 * 24) + 3) * 3600;  // from Monday at ten in the morning
        constexpr int Week = 7 * 24 * 3600;
        Launch();
        // The first relaunch lands inside the tournament, where the score and six other players
        // are entered. The second moves on by 216,000 seconds, 60 hours, to the early hours of
        // Monday, when the tournament is over and its result is due.
        Play(fmt::format(
            "set data tEvent_SecretRoomRework true \n skip-stages 1 4 \n skip-stages 2 4 \n skip-stages 3 4 \n"
            "relaunch +{} \n wait 2 \n score {} \n"
            "join-players 6 \n wait 2 \n relaunch +216000 \n wait 3",
            FirstFridayAfternoon + (week * Week), points));
        // The session's other popups make way, and the girl's two pages on tournaments are read.
        for (int step = 0; step < 8; ++step) {
            // The popups come one after another and not always the same ones, so the open windows
            // are read anew at each step. Eight steps bound the loop if none of the known windows
            // appears.
            const std::string windows = Get("windows");
            // This test comes before the one for dialogs, as the girl's comment is a dialog too
            // and would otherwise be tapped away.
            if (!readComment && windows.find("RewardWindow") != std::string::npos) {
                return;
            }
            if (windows.find("DialogWindow") != std::string::npos) {
                Play("tap next \n wait 1");
            } else if (windows.find("Calendar") != std::string::npos ||
                       windows.find("ChangeName") != std::string::npos) {
                // The list separates names with spaces, so this closes the first window named.
                // With a single name there is no space to find, and `substr` returns the whole
                // string.
                Play(fmt::format("close {} \n wait 2", windows.substr(0, windows.find(' '))));
            }
        }
    }
};

TEST_F(ResultWindowsLayoutTest, TheTournamentsResultShowsTheAmountsThatThePlaceWinsInsideItsFrame) {
    FinishTheTournamentOfWeek(0);
    const std::string window = "StrawberryTournamentRewardWindow";
    Play("until open " + window);
    // Place 34 wins coins and energy, and no photo.
    EXPECT_EQ(Get(fmt::format("text {}/prizes/money", window)), "40,000");
    // The texts are checked once, before the sizes are tried, since resizing should move the
    // prizes but not change them.
    EXPECT_EQ(Get(fmt::format("text {}/prizes/energyPrize", window)), "10");
    EXPECT_EQ(Get(fmt::format("visible {}/prizes/photo", window)), "0");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect panel = VisibleRect(window + "/panel");
        EXPECT_TRUE(IsInside(panel, ScreenRect()));
        EXPECT_TRUE(IsInside(VisibleRect(window + "/collect"), panel));
        EXPECT_TRUE(IsInside(VisibleRect(window + "/result"), panel));
        for (const char* prize : {"money", "energyPrize"}) {
            SCOPED_TRACE(prize);
            const std::string item = fmt::format("{}/prizes/{}", window, prize);
            EXPECT_TRUE(IsInside(VisibleRect(item), panel));
            // The checks are nested: the label lies in its prize and the prize in the panel, so
            // the amount cannot spill out of the frame either.
            EXPECT_TRUE(IsInside(VisibleTextRect(item + "/label"), VisibleRect(item)));
        }
        // The face shows on the row alone.
        for (const Node* ring : Screen::FindVisible(window + "/ring")) {
            // The loop runs over the rings that are visible, so a second one elsewhere in the
            // window would be caught by lying outside the result's row.
            EXPECT_TRUE(IsInside(ring->WorldRect(), VisibleRect(window + "/result"))) << "the face is the row's";
        }
    }
}

TEST_F(ResultWindowsLayoutTest, TheGirlWhoCommentsOnTheResultLeavesItsRowAndItsButtonInView) {
    // The false stops the setup while the comment is still up, as it is the dialog over the result
    // that is measured here.
    FinishTheTournamentOfWeek(0, 5, false);
    const std::string window = "StrawberryTournamentRewardWindow";
    const std::string dialog = "StrawberryTournamentDialogWindow";
    Play(fmt::format("until open {} \n until open {} \n wait 1", window, dialog));
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        EXPECT_TRUE(IsApart(VisibleTextRect(dialog + "/tapToContinue"), VisibleRect(window + "/collect")));
        EXPECT_TRUE(IsInside(VisibleTextRect(dialog + "/tapToContinue"), ScreenRect()));
        // Her figure's frame is wider than she is: her body takes its middle half.
        const Rect frame = VisibleRect(dialog + "/speaker1/SkeletonGraphic");
        // The rectangle keeps the frame's centre and height but half its width: a frame from 100
        // to 500 gives a body from 200 to 400. Testing the whole frame would count its empty sides
        // as covering the row.
        const Rect body = Rect::Around(frame.Center(), {frame.Width() / 2.0F, frame.Height()});
        EXPECT_TRUE(IsApart(body, VisibleRect(window + "/result")));
    }
    // Page by page, whichever girl speaks, her bubble leaves the title, the row, the prizes and Collect in view.
    for (int page = 0; page < 4 && Get("windows").find(dialog) != std::string::npos; ++page) {
        SCOPED_TRACE(page);
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 0.5", size));
            // Either speaker's bubble may be the one on show, so both names are gathered into one
            // list.
            auto bubbles = Screen::FindVisible(dialog + "/bubble1");
            for (Node* second : Screen::FindVisible(dialog + "/bubble2")) {
                bubbles.push_back(second);
            }
            // Exactly one bubble may be up at a time. The assertion also guards the call to
            // `front` below, which needs a list that is not empty.
            ASSERT_EQ(bubbles.size(), 1U);
            const Rect bubble = bubbles.front()->WorldRect();
            EXPECT_TRUE(IsInside(bubble, ScreenRect()));
            for (const char* part : {"title", "result", "prizes", "collect"}) {
                EXPECT_TRUE(IsApart(bubble, VisibleRect(fmt::format("{}/{}", window, part)))) << part;
            }
        }
        // The page is turned at one fixed size, whichever size the loop ended on, and the next
        // page has a second to come in.
        Play("size 1280x720 \n wait 0.3 \n tap next \n wait 1");
    }
}

TEST_F(ResultWindowsLayoutTest, TheQualifyingResultSaysWhetherThePlayerQualifiedWithItsButtonsApart) {
    // The third week's tournament is a qualifying, so its result has a verdict and a window of its
    // own.
    FinishTheTournamentOfWeek(2);
    const std::string window = "TurboGirlsTournamentQualificationResultWindow";
    Play("until open " + window);
    // Five points are far below the cutoff.
    EXPECT_EQ(Get(fmt::format("visible {}/notQualified", window)), "1");
    // Both verdicts are checked, since showing the two together would be as wrong as showing the
    // other one.
    EXPECT_EQ(Get(fmt::format("visible {}/qualified", window)), "0");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect panel = VisibleRect(window + "/panel");
        const Rect collect = VisibleRect(window + "/collect");
        EXPECT_TRUE(IsInside(panel, ScreenRect()));
        EXPECT_TRUE(IsInside(collect, panel));
        EXPECT_TRUE(IsInside(VisibleTextRect(window + "/notQualified"), panel));
        const Rect ok = VisibleRect(window + "/ok");
        EXPECT_TRUE(IsInside(ok, ScreenRect()));
        // OK is held to the screen and not to the panel, so it may stand outside the frame as long
        // as it does not touch Collect.
        EXPECT_TRUE(IsApart(ok, collect));
        EXPECT_NEAR(collect.Center().x, panel.Center().x, 1.0F) << "the main button stands in the middle";
    }
    Play(fmt::format("tap {}/ok \n until closed {}", window, window));
}

TEST_F(ResultWindowsLayoutTest, TheQuestMapsShowOfAGiftKeepsItsCollectOffEveryChest) {
    // Twenty-five points reach the first gift of the Imperial Tournament's route, which the claim shows on the map.
    FinishTheTournamentOfWeek(1, 25);
    // Collecting the result is what opens the map. The four seconds let its show of the gift come
    // to rest before anything is measured.
    Play("until open ImperialTournamentRewardWindow \n tap collect \n until open ImperialQuestMapWindow \n wait 4");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect collect = VisibleRect("ImperialQuestMapWindow/collect");
        EXPECT_TRUE(IsInside(collect, ScreenRect()));
        for (int chest = 0; chest < 9; ++chest) {
            // A chest that is not visible yields an empty list and is passed over, so just the
            // chests on show are compared with the button.
            for (const Node* node : Screen::FindVisible(fmt::format("ImperialQuestMapWindow/chest{}", chest))) {
                EXPECT_TRUE(IsApart(collect, node->WorldRect())) << chest;
            }
        }
    }
}

/// The board of a week's tournament, which the player has just joined with a few points among thirty others.
class TournamentBoardLayoutTest : public GameTest {
protected:
    void JoinTheTournamentOfWeek(int week) {
        constexpr int FirstFridayAfternoon = ((4 * 24) + 3) * 3600;
        constexpr int Week = 7 * 24 * 3600;
        Launch();
        // There is no second relaunch here, so the tournament is still running and its board can
        // be opened.
        Play(fmt::format(
            "set data tEvent_SecretRoomRework true \n skip-stages 1 4 \n skip-stages 2 4 \n skip-stages 3 4 \n"
            "relaunch +{} \n wait 2 \n score 5 \n join-players 30 \n wait 2",
            FirstFridayAfternoon + (week * Week)));
        // The session's other popups make way, and the board opens with the girl's words.
        for (int step = 0; step < 8; ++step) {
            // The loop ends as soon as a dialog is up, which leaves the board open behind the girl
            // with her first page unread.
            const std::string windows = Get("windows");
            if (windows.find("DialogWindow") != std::string::npos) {
                Play("wait 1");
                return;
            }
            if (windows.find("Calendar") != std::string::npos || windows.find("ChangeName") != std::string::npos) {
                Play(fmt::format("close {} \n wait 2", windows.substr(0, windows.find(' '))));
            } else if (windows.empty()) {
                // With no window left, the board is opened by its button. The tap has to wait for
                // that, as an open popup would be in the way.
                Play("tap tournamentButton \n wait 2");
            } else {
                Play("wait 1");
            }
        }
    }

    /// Past the girl's two pages on tournaments, which the first board opens with.
    void ReadTheGirlsPages() { Play("tap next \n wait 0.5 \n tap next \n wait 2"); }
};

TEST_F(TournamentBoardLayoutTest, TheGirlExplainsOverNoHalfBuiltBoardAndWhollyOnTheScreen) {
    JoinTheTournamentOfWeek(0);
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        // These parts have nothing to show until the girl has finished, so they must be hidden and
        // not merely empty. The timer and the quest are asked for again after her pages, to show
        // that they do come back.
        EXPECT_EQ(Get("visible StrawberryTournamentWindow/time"), "0") << "an empty timer's pill";
        EXPECT_EQ(Get("visible StrawberryTournamentWindow/well"), "0");
        EXPECT_EQ(Get("visible StrawberryTournamentWindow/quest"), "0");
        const Rect girl = VisibleRect("speaker1/SkeletonGraphic");
        // Only the top edge is compared: she may run past the foot of the screen.
        EXPECT_LE(girl.max.y, ScreenRect().max.y) << "her hair is cut by the top of the screen";
    }
    ReadTheGirlsPages();
    EXPECT_EQ(Get("visible StrawberryTournamentWindow/time"), "1");
    EXPECT_EQ(Get("visible StrawberryTournamentWindow/quest"), "1");
}

// The parameter is the week to join, counted from 0.
class TournamentGirlsLayoutTest : public TournamentBoardLayoutTest, public testing::WithParamInterface<int> {};

/// The girls stand in from the foot of the screen, cut below the knee: the rest of them shows, and a hand held out
/// beside her too. The first three weeks hold the three tournaments whose girls speak in turn.
TEST_P(TournamentGirlsLayoutTest, EachGirlWhoExplainsKeepsHerHeadAndHandsOnTheScreen) {
    JoinTheTournamentOfWeek(GetParam());
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 0.5", size));
            int speakers = 0;
            // The pages may belong to either girl, so both places are tried and the visible ones
            // are counted. The count of one below also fails the test if neither is found, when no
            // rectangle would have been checked.
            for (const char* speaker : {"speaker1/SkeletonGraphic", "speaker2/SkeletonGraphic"}) {
                if (!Screen::FindVisible(speaker).empty()) {
                    ++speakers;
                    const Rect girl = DrawnRect(speaker);
                    const Rect screen = ScreenRect();
                    // The girl's lower edge is replaced by the screen's, so being cut at the foot
                    // passes while her left, right and top edges are still tested. On a screen 720
                    // high, a figure from -200 to 650 is tested as 0 to 650.
                    EXPECT_TRUE(IsInside({{girl.min.x, screen.min.y}, girl.max}, screen)) << speaker;
                }
            }
            EXPECT_EQ(speakers, 1);
        }
        // The tap that turns the page is made at one fixed size, so it does not depend on the last
        // layout tried.
        Play("size 1280x720 \n wait 0.3 \n tap next \n wait 0.5");
    }
}

INSTANTIATE_TEST_SUITE_P(Weeks, TournamentGirlsLayoutTest, testing::Values(0, 1, 2));

TEST_F(TournamentBoardLayoutTest, ThePinnedRowCoversNoRowAndTheQuestBarShowsItsFigureClearOfItsButtons) {
    JoinTheTournamentOfWeek(0);
    ReadTheGirlsPages();
    const std::string window = "StrawberryTournamentWindow";
    // The 5 is the score given while joining, so the bar must show the player's own points against
    // the quest's goal.
    EXPECT_EQ(Get(fmt::format("text {}/bar/label", window)), "5 / 20");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect pinned = VisibleRect(window + "/pinned");
        // The pinned row stands over the same window as the list, so the two must not overlap, or
        // it would hide one of the other players.
        EXPECT_TRUE(IsApart(pinned, VisibleRect(window + "/rows")));
        const Rect bar = VisibleRect(window + "/bar");
        EXPECT_TRUE(IsInside(VisibleTextRect(window + "/bar/label"), bar));
        EXPECT_TRUE(IsApart(bar, VisibleRect(window + "/map")));
        EXPECT_TRUE(IsApart(pinned, VisibleRect(window + "/map")));
    }
}

TEST_F(TournamentBoardLayoutTest, AQualifyingsBoardAndRulesNameItsCutoff) {
    JoinTheTournamentOfWeek(2);
    ReadTheGirlsPages();
    const std::string window = "TurboGirlsTournamentWindow";
    // The cutoff of 300 is read here and again in the rules below, so the two windows cannot drift
    // apart unnoticed.
    EXPECT_EQ(Get(fmt::format("text {}/cutoff", window)), "Reach 300 points to race in the finale");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect cutoff = VisibleTextRect(window + "/cutoff");
        EXPECT_TRUE(IsInside(cutoff, VisibleRect(window + "/panel")));
        EXPECT_TRUE(IsApart(cutoff, VisibleRect(window + "/rows")));
        EXPECT_TRUE(IsApart(cutoff, VisibleRect(window + "/title")));
    }
    Play(fmt::format("tap {}/info \n until open TurboGirlsTournamentInfoWindow", window));
    EXPECT_EQ(Get("text TurboGirlsTournamentInfoWindow/title/label"), "Turbo Qualifying");
    // Only the number is looked for, which leaves the wording of the rules free to change.
    EXPECT_THAT(Get("text TurboGirlsTournamentInfoWindow/rules"), testing::HasSubstr("300"));
}

/// Every kind of tournament has rules of its own, with its own title, which its board bears too.
TEST_F(TournamentBoardLayoutTest, EachKindOfTournamentExplainsItself) {
    Launch();
    // The windows are opened by key, without joining a tournament. The qualifying and the finale
    // of one tournament are separate entries, since their titles differ.
    const std::pair<const char*, const char*> kinds[] = {
        {"StrawberryTournamentInfoWindow", "Strawberry Cup"},
        {"ImperialTournamentInfoWindow", "Imperial Tournament"},
        {"TurboGirlsTournamentInfoWindow", "Turbo Qualifying"},
        {"TurboGirlsTournamentFinalInfoWindow", "Turbo Finale"},
        {"WinterTournamentInfoWindow", "Winter Cup"},
        {"IceRaceTournamentInfoWindow", "Ice Race Qualifying"},
        {"IceRaceTournamentFinalInfoWindow", "Ice Race Finale"},
    };
    for (const auto& [key, title] : kinds) {
        SCOPED_TRACE(key);
        Play(fmt::format("open {} \n wait 1", key));
        EXPECT_EQ(Get(fmt::format("text {}/title/label", key)), title);
        // Each window is closed before the next opens, so the seven do not pile up on one another.
        Play(fmt::format("close {} \n wait 0.5", key));
    }
}

/// The hack attack's window of a player who has bought something, with bitcoins for two photos, in a hack attack that
/// runs all week.
class HackAttackWindowLayoutTest : public GameTest {
protected:
    HackAttackWindowLayoutTest() {
        // The rota is replaced before the launch, so the game starts with it. 168 hours are 10,080
        // minutes, the whole week, so the hack attack is on whenever the test runs.
        ReplaceAsset("server/rota.json",
                     R"({"weekMinutes": 10080, "events": [], "weekdayEvents": [{"kinds": ["HackAttack"], "startHour": 0,
                         "hours": 168}]})");
        Launch();
        // The next start shows the hack attack.
        Play(
            "set data tEvent_Vip1 true \n set data WasHackTutorialShown true \n start-pack AchievementPack0 \n"
            "until open AchievementPackWindow \n tap AchievementPackWindow/buy \n tap StoreSheet/confirm \n"
            "until visible energyOverlay \n relaunch \n until open HackAttackWindow \n tap HackAttackWindow/close \n"
            "until closed HackAttackWindow \n until tappable hackAttackButton \n tap hackAttackButton \n until open "
            "HackAttackWindow \n wait 1.5");
    }
};

TEST_F(HackAttackWindowLayoutTest, ThePhotosStayInTheirWellAndTheOwnRowCoversNoOther) {
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect well = VisibleRect("HackAttackWindow/well");
        // The photos' names count from 1, unlike the chests of the quest maps, which count from 0.
        for (int photo = 1; photo <= 6; ++photo) {
            EXPECT_TRUE(IsInside(VisibleRect(fmt::format("HackAttackWindow/photo{}", photo)), well)) << photo;
        }
    }
    // The player's own row belongs to the chart, so the tab is changed and the row awaited before
    // the sizes are tried again.
    Play("tap chartTab \n wait 2 \n until visible ownRow");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect board = VisibleRect("HackAttackWindow/board");
        EXPECT_TRUE(IsApart(VisibleRect("HackAttackWindow/ownRow"), board));
        // The shade behind the own row is checked as well, since it could darken the board's last
        // row even where the row itself stays clear.
        EXPECT_TRUE(IsApart(VisibleRect("HackAttackWindow/ownShade"), board));
    }
}

TEST_F(HackAttackWindowLayoutTest, TheProtectionBubbleSpeaksFromTheShieldAndCoversNoPrice) {
    // Buying the pack comes before the tap on the shield, and the store tab is opened in between,
    // because the prices that the bubble must not cover stand there.
    Play(
        "tap HackAttackWindow/plus \n wait 1 \n tap packBuy \n until tappable StoreSheet/confirm \n"
        "tap StoreSheet/confirm \n wait 6 \n tap storeTab \n wait 1 \n tap shield \n wait 0.3");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.2", size));
        const Rect bubble = VisibleRect("protectionPopup");
        EXPECT_TRUE(IsInside(bubble, ScreenRect()));
        const Rect tail = VisibleRect("protectionPopup/tail");
        // The tail is widened by 8 before the comparison, so a small gap still counts as reaching
        // the shield. The check is reversed: being apart is the failure.
        EXPECT_FALSE(IsApart(tail.Expanded({8.0F, 8.0F}), VisibleRect("shield"))) << "the tail reaches the shield";
        for (int photo = 1; photo <= 6; ++photo) {
            // Only the prices have to stay clear. The bubble may lie over the photos themselves.
            EXPECT_TRUE(IsApart(bubble, VisibleRect(fmt::format("photo{}/cost", photo)))) << photo;
        }
        EXPECT_TRUE(IsApart(bubble, VisibleRect("HackAttackWindow/title")));
        EXPECT_TRUE(IsApart(bubble, VisibleRect("HackAttackWindow/close")));
    }
}

}  // namespace
}  // namespace hollyfen
