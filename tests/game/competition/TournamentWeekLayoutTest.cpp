#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

/// The shipped weeks of the winter tournaments, from the afternoon that each one's board first opens.
class TournamentWeekLayoutTest : public GameTest {
protected:
    /// From a first start on Monday 2 March at ten, to a later afternoon of the rota, the player at every location's
    /// fourth stage; then past that start's windows (the calendar, the name, the board of the week's tournament and
    /// the mail) to the main screen.
    void StartOn(int daysLater, const std::string& board) {
        constexpr int AfternoonFromMorning = 4 * 3600;
        Launch();
        Play(fmt::format(
            "set data tEvent_SecretRoomRework true \n skip-stages 1 4 \n skip-stages 2 4 \n skip-stages 3 4 \n"
            "relaunch +{} \n wait 2",
            (daysLater * 24 * 3600) + AfternoonFromMorning));
        bool boardSeen = false;
        for (int step = 0; step < 20; ++step) {
            const std::string windows = Get("windows");
            boardSeen = boardSeen || windows.find(board) != std::string::npos;
            if (windows.empty() && boardSeen) {
                return;
            }
            if (windows.empty()) {
                Play("wait 1");
            } else {
                Play(fmt::format("close {} \n wait 2", windows.substr(0, windows.find(' '))));
            }
        }
        FAIL() << "the start's windows never made way for the main screen";
    }

    /// A first triple of tournament symbols, which joins the tournament and shows its board.
    void SpinATournamentTriple() {
        Play(
            "next-spin Tournament Tournament Tournament \n tap spinButton \n until open SlotFlyAnimationTournament \n"
            "until closed SlotFlyAnimationTournament");
    }
};

/// The puzzle's close button keeps to the popup's own corner, wherever the screen's corner is.
TEST_F(TournamentWeekLayoutTest, ThePuzzlesCloseButtonSitsOnThePopupsCornerAtEveryWidth) {
    StartOn(25, "WinterTournamentWindow");  // Friday 27 March: the Winter Cup
    SpinATournamentTriple();
    Play(
        "tap tournamentButton \n until open StrawberryTournamentDialogWindow \n tap StrawberryTournamentDialogWindow \n"
        "tap StrawberryTournamentDialogWindow \n until closed StrawberryTournamentDialogWindow \n"
        "until visible WinterTournamentWindow/pinned \n tap WinterTournamentWindow/puzzle \n"
        "until open WinterPuzzlePopup \n wait 1");
    for (const char* language : {"en", "es"}) {
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(fmt::format("{} {}", language, size));
            Play(fmt::format("language {} \n size {} \n wait 0.5", language, size));
            const Rect panel = VisibleRect("WinterPuzzlePopup/panel");
            const Rect close = VisibleRect("WinterPuzzlePopup/close");
            EXPECT_TRUE(IsInside(close, ScreenRect()));
            // Its middle lies on the frame, within half a button of the frame's top right corner.
            EXPECT_TRUE(IsInside(Rect::Around(close.Center(), {1.0F, 1.0F}), panel));
            EXPECT_LE(std::abs(close.Center().x - panel.max.x), close.Width() / 2.0F);
            EXPECT_LE(std::abs(close.Center().y - panel.max.y), close.Height() / 2.0F);
            EXPECT_TRUE(IsApart(close, VisibleRect("WinterPuzzlePopup/title")));
        }
    }
    Play("language en \n size 1280x720 \n wait 0.5 \n tap WinterPuzzlePopup/close \n until closed WinterPuzzlePopup");
    EXPECT_EQ(Get("windows"), "WinterTournamentWindow");
}

/// On the finale's board, each prize's amount ends clear of the next prize's icon, as the widest of them, the first
/// place's 1350k coins, reads.
TEST_F(TournamentWeekLayoutTest, TheFinalesPrizeAmountsKeepClearOfTheNextPrizesIcon) {
    StartOn(32, "IceRaceTournamentWindow");  // Friday 3 April: the ice race's qualifying
    // The qualifying's cutoff is 300: the next five points take the player into the finale.
    Play("set TournamentPoints 295 \n wait 2");
    SpinATournamentTriple();
    Play(
        "wait 2 \n tap tournamentButton \n until open IceRaceTournamentFinalWindow \n"
        "tap TurboGirlsTournamentDialogWindow \n tap TurboGirlsTournamentDialogWindow \n"
        "until closed TurboGirlsTournamentDialogWindow \n until open IceRaceQuestMapWindow \n"
        "until tappable IceRaceQuestMapWindow/collect \n wait 1 \n tap IceRaceQuestMapWindow/collect \n"
        "until open IceRacePuzzlePopup \n wait 10 \n tap IceRacePuzzlePopup \n until closed IceRacePuzzlePopup \n"
        "until visible IceRaceTournamentFinalWindow/pinned \n wait 1");
    const std::string board = "IceRaceTournamentFinalWindow";
    EXPECT_EQ(Get(fmt::format("text {}/TournamentRecord[0]/moneyLabel", board)), "1350k");
    // A fifth of an icon's width between an amount and what follows it, in the screen's design units.
    constexpr float Room = 12.0F;
    for (const char* language : {"en", "es"}) {
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(fmt::format("{} {}", language, size));
            Play(fmt::format("language {} \n size {} \n wait 0.5", language, size));
            const std::vector<Node*> rows = Screen::FindVisible(board + "/TournamentRecord");
            ASSERT_GE(rows.size(), 4U);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                const std::string path = fmt::format("{}/TournamentRecord[{}]", board, row);
                std::vector<std::string> prizes;
                for (const char* prize : {"money", "energy", "photo"}) {
                    if (!Screen::FindVisible(fmt::format("{}/{}", path, prize)).empty()) {
                        prizes.emplace_back(prize);
                    }
                }
                for (std::size_t next = 1; next < prizes.size(); ++next) {
                    SCOPED_TRACE(fmt::format("row {}: {} then {}", row, prizes[next - 1], prizes[next]));
                    const Rect amount =
                        DrawnRect(fmt::format("{}/{}/{}Label", path, prizes[next - 1], prizes[next - 1]));
                    const Node& following = Screen::RequireVisible(fmt::format("{}/{}", path, prizes[next]));
                    const Rect icon = following.Children().front()->WorldRect();
                    EXPECT_GE(icon.min.x - amount.max.x, Room)
                        << "the amount ends at " << amount.max.x << ", the icon begins at " << icon.min.x;
                }
            }
        }
    }
}

}  // namespace
}  // namespace hollyfen
