#include <cmath>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hollyfen
