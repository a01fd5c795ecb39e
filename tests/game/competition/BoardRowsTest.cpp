/*
 * The tournament board makes its fifty rows over several frames, and these tests step the game
 * frame by frame to watch it do so. At every step the rows made so far must fill the view, and the
 * pinned row must show the player's place although their own row may not exist yet. The
 * constructor plays the game up to the tournament button, OpenBoard stops at the first frame with
 * rows, and the helpers search the scene afresh on each call because rows keep being added.
 */
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "game/common/TournamentSignals.h"
#include "game/framework/Signals.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// A Friday's Strawberry Cup, joined with few points among 30 bots and 19 other players, its explanations seen, so
/// that the board opens straight from the button with the player's own row far below its top.
class BoardRowsTest : public GameTest {
protected:
    static constexpr std::string_view Window = "StrawberryTournamentWindow";
    /// Every row there is: the 30 bots, the 19 players and the player.
    static constexpr std::size_t AllRows = 50;

    BoardRowsTest() {
        Launch();
        Play(
            "set data tEvent_Vip1 true \n set data tEvent_SecretRoomRework true \n skip-stages 1 4 \n"
            "skip-stages 2 4 \n skip-stages 3 4 \n relaunch \n wait 2 \n clock +360000 \n"
            "until visible tournamentButton \n set data WasTutorialShown true \n score 5 \n join-players 19 \n wait 2");
    }

    /// Stops at the first frame that shows the board's rows.
    void OpenBoard() {
        // Stepping one frame at a time matters here: a wait would run past the frame in which only
        // part of the rows exist. The limit of 600 frames turns a board that stays empty into a
        // failure instead of a hang.
        Play("tap tournamentButton");
        for (int frame = 0; frame < 600 && Rows().empty(); ++frame) {
            session.Step();
        }
        // A fatal failure leaves only this helper, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_FALSE(Rows().empty()) << "the board shows no rows";
    }

    static std::vector<Node*> Rows() { return Screen::FindVisible(std::string(Window) + "/rows/TournamentRecord"); }
    static Rect View() { return Screen::RequireVisible(std::string(Window) + "/rows").WorldRect(); }
    /// How far the rows made so far reach below the bottom of the view; below 0 where the list ends in sight.
    static float ReachBelowView() { return View().min.y - Rows().back()->WorldRect().min.y; }

    std::string PinnedText(std::string_view part) { return Get(fmt::format("text {}/pinned/{}", Window, part)); }
};

TEST_F(BoardRowsTest, TheFirstFrameHasTheRowsInSightAndThePlayersPlaceAndTheRestFollowWithinAFewFrames) {
    ASSERT_NO_FATAL_FAILURE(OpenBoard());
    const std::size_t first = Rows().size();
    // Fewer than 25 of the 50 rows may exist in the first frame.
    EXPECT_LT(first, AllRows / 2) << "the whole board is made in one frame";
    EXPECT_GE(ReachBelowView(), 0.0F) << "the view shows the end of a list that has more rows";
    EXPECT_EQ(Get(fmt::format("visible {}/pinned", Window)), "1");
    const std::string place = PinnedText("place");
    const std::string name = PinnedText("name");
    EXPECT_THAT(place, testing::Not(testing::AnyOf("", "-")));

    for (int frame = 0; frame < 10; ++frame) {
        session.Step();
    }
    const std::vector<Node*> rows = Rows();
    ASSERT_EQ(rows.size(), AllRows);
    // Counts the rows that bear the pinned name; two would mean a row made twice, none a player
    // left out.
    int own = 0;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string query = fmt::format("{}/rows/TournamentRecord[{}]", Window, index);
        EXPECT_EQ(Get(fmt::format("text {}/place", query)), std::to_string(index + 1)) << "rows out of their order";
        own += Get(fmt::format("text {}/name", query)) == name ? 1 : 0;
    }
    EXPECT_EQ(own, 1) << "the pinned row's player";
    // Places start at 1 and rows at 0, so place 42 is looked up in row 41.
    EXPECT_EQ(Get(fmt::format("text {}/rows/TournamentRecord[{}]/name", Window, std::stoi(place) - 1)), name)
        << "the pinned row shows another place than the player's own row";
}

TEST_F(BoardRowsTest, TheRowsBeginInTheFrameAfterTheOneThatReadsTheTable) {
    // Declared before the listener and so destroyed after it, since the callback writes to this
    // flag.
    bool arrived = false;
    const Owner listener;
    Signals::Subscribe<TableUpdatedSignal>(listener, [&] { arrived = true; });
    Play("tap tournamentButton");
    // The loop ends with the very frame in which the signal came, so that the single step below is
    // the next one.
    for (int frame = 0; frame < 600 && !arrived; ++frame) {
        session.Step();
    }
    ASSERT_TRUE(arrived);
    EXPECT_THAT(Rows(), testing::IsEmpty()) << "the frame that read the table made rows too";
    EXPECT_EQ(Get(fmt::format("visible {}/pinned", Window)), "0");
    session.Step();
    EXPECT_THAT(Rows(), testing::Not(testing::IsEmpty()));
    EXPECT_GE(ReachBelowView(), 0.0F);
    EXPECT_EQ(Get(fmt::format("visible {}/pinned", Window)), "1");
}

TEST_F(BoardRowsTest, ScrolledToTheEndAtOnceTheViewIsFullOfRowsInEveryFrame) {
    ASSERT_NO_FATAL_FAILURE(OpenBoard());
    Play("drag rows 0 3000");
    for (int frame = 0; frame < 30; ++frame) {
        // Once all rows are made the end of the list may rightly be in sight, so the gap is
        // checked only before that.
        if (Rows().size() < AllRows) {
            EXPECT_GE(ReachBelowView(), 0.0F) << "frame " << frame << ", with " << Rows().size() << " rows";
        }
        session.Step();
    }
    EXPECT_EQ(Rows().size(), AllRows);
}

TEST_F(BoardRowsTest, GoneBeforeItsRowsAreAllMadeTheBoardLeavesNothingBehindAndOpensWholeAgain) {
    ASSERT_NO_FATAL_FAILURE(OpenBoard());
    // Without this the board might already be complete, and closing it would prove nothing about
    // unfinished work.
    ASSERT_LT(Rows().size(), AllRows);
    Play(fmt::format("close {} \n wait 0.5", Window));
    EXPECT_EQ(Get("windows"), "");
    ASSERT_NO_FATAL_FAILURE(OpenBoard());
    Play("wait 0.5");
    // Exactly fifty: rows left over from the first opening would raise the count.
    EXPECT_EQ(Rows().size(), AllRows);
}

}  // namespace
}  // namespace hollyfen
