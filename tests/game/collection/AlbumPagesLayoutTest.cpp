/*
 * Plays the game through scripted steps and reads the screen back, to check the album's pages in
 * several window sizes and in its first frames. Each test calls Launch() and then Play(), with
 * OpenAlbum and CloseAlbum as ready-made pieces of script. The album lays out its cells at once
 * and fills them with tiles over the following frames, so the later tests step in short frames and
 * count both.
 */
#include <string>

#include <fmt/core.h>

#include "game/common/ui/CollectionItem.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

using AlbumPagesLayoutTest = GameTest;

// The script waits for the window to open, so a step joined to its end can act on the album at
// once.
constexpr const char* OpenAlbum =
    "set data tEvent_SecretRoomRework true \n set config PartyForThreeConfig offers [] \n unlock-collection \n"
    "until tappable collectionsButton \n tap collectionsButton \n until open CollectionWindow \n";
constexpr const char* CloseAlbum = "tap CollectionWindow/close \n until closed CollectionWindow \n";

int Visible(std::string_view query) {
    return static_cast<int>(Screen::FindVisible(query).size());
}

TEST_F(AlbumPagesLayoutTest, TheWeeklyPageCentresOneGroupAndSaysThatThereAreMore) {
    Launch();
    // The album is closed before the two offers are bought and then opened again, so the page is
    // looked at in a window opened after the purchases.
    Play(
        fmt::format("{} {} buy-offer-step pool_party \n buy-offer-step start_of_studies \n tap collectionsButton \n"
                    "until open CollectionWindow \n tap tab2 \n wait 1",
                    OpenAlbum, CloseAlbum));
    // Two earned groups and the locked one that counts the other offers, which says so once.
    ASSERT_EQ(Visible("WeeklyOfferGroup"), 3);
    // Adds up the three possible labels of the locked group, which has index 2: a sum of 1 means
    // that a single tile carries the count.
    int counts = 0;
    for (int tile = 1; tile <= 3; ++tile) {
        counts += Visible(fmt::format("WeeklyOfferGroup[2]/left{}", tile));
    }
    EXPECT_EQ(counts, 1);
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        // The wait lets the page settle in its new size before it is measured.
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect page = VisibleRect("CollectionWindow/weekly");
        EXPECT_TRUE(IsInside(VisibleRect("WeeklyOfferGroup[0]"), page));
        EXPECT_EQ(Visible("CollectionWindow/weeklyTrack"), 1);
        EXPECT_EQ(Get("text CollectionWindow/weeklyNumber"), "01");
        // The total includes the locked group: two earned and one locked make 03.
        EXPECT_EQ(Get("text CollectionWindow/weeklyCount"), "/ 03");
        EXPECT_TRUE(IsInside(VisibleTextRect("CollectionWindow/weeklyCount"), VisibleRect("CollectionWindow/page2")));
        EXPECT_TRUE(
            IsApart(VisibleTextRect("CollectionWindow/weeklyNumber"), VisibleTextRect("CollectionWindow/weeklyCount")));
    }
    // A swipe brings the next group whole into the middle, and the number follows.
    Play("swipe left \n wait 1.5");
    EXPECT_EQ(Get("text CollectionWindow/weeklyNumber"), "02");
    EXPECT_TRUE(IsInside(VisibleRect("WeeklyOfferGroup[1]"), VisibleRect("CollectionWindow/weekly")));
}

TEST_F(AlbumPagesLayoutTest, ALockedPageShowsItsNoticeAloneOverAnEmptyPage) {
    Launch();
    Play(fmt::format("{} tap tab2 \n wait 1", OpenAlbum));
    EXPECT_EQ(Visible("CollectionWindow/blocker2"), 1);
    // The groups must be gone altogether, not merely covered by the notice.
    EXPECT_EQ(Visible("WeeklyOfferGroup"), 0);
    EXPECT_EQ(Visible("CollectionWindow/weeklyNumber"), 0);
    Play("tap tab3 \n wait 1");
    EXPECT_EQ(Visible("CollectionWindow/blocker3"), 1);
    EXPECT_EQ(Visible("CollectionImage"), 0);
}

/// The album's card sets: the tile of each, or its empty cell while the tile is still to come.
struct CardSetCells {
    int cells = 0;
    int tiles = 0;
    /// Cells that show within the page without their tile.
    int emptyInSight = 0;
};

CardSetCells CountCardSets() {
    // Sorts the cells into those that hold a CollectionItem and those still empty. Empty cells out
    // of sight add to cells alone, so cells may exceed tiles and emptyInSight together.
    CardSetCells counts;
    const Rect page = VisibleRect("CollectionWindow/sets");
    for (const auto& cell : Screen::RequireVisible("CollectionWindow/sets/content").ChildrenInPlace()) {
        ++counts.cells;
        if (cell->GetComponent<CollectionItem>() != nullptr) {
            // An empty cell is in sight when its overlap with the page has both width and height.
            // One that just touches the page's edge has an overlap of zero height and is not
            // counted.
            ++counts.tiles;
        } else if (const Rect common = cell->WorldRect().Intersection(page);
                   common.Width() > 0.0F && common.Height() > 0.0F) {
            ++counts.emptyInSight;
        }
    }
    return counts;
}

class AlbumFirstFrameTest : public GameTest {
protected:
    void StepToTheAlbumsFirstFrame() {
        constexpr int Patience = 10;
        // Steps about a sixtieth of a second at a time and stops at the first frame that shows the
        // content. After ten steps it returns without reporting a failure of its own.
        for (int frame = 0; frame < Patience && Screen::FindVisible("CollectionWindow/sets/content").empty(); ++frame) {
            Play("wait 0.0167");
        }
    }
};

TEST_F(AlbumFirstFrameTest, TheFirstFrameShowsTheSetsInSightAndTheOthersFollowInTheirCells) {
    Launch();
    Play(fmt::format("{} {}", OpenAlbum, CloseAlbum));
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        // Nothing is waited for after the tap, since a longer step would let the remaining tiles
        // arrive before the first count.
        Play(fmt::format("size {} \n tap collectionsButton", size));
        StepToTheAlbumsFirstFrame();
        const CardSetCells first = CountCardSets();
        EXPECT_EQ(first.emptyInSight, 0);
        // Shows that the count was taken while tiles were still missing. Without this, an album
        // built in one go would pass the check above as well.
        EXPECT_LT(first.tiles, first.cells);
        Play("wait 0.5");
        const CardSetCells later = CountCardSets();
        EXPECT_EQ(later.cells, first.cells);
        EXPECT_EQ(later.tiles, later.cells);
        Play(CloseAlbum);
    }
}

TEST_F(AlbumFirstFrameTest, ClosingOrRefreshingTheAlbumWhileItsSetsComeLeavesOneTileASet) {
    Launch();
    // Closed in its first frames, the album leaves nothing that goes on building.
    Play(fmt::format("{} {} tap collectionsButton", OpenAlbum, CloseAlbum));
    StepToTheAlbumsFirstFrame();
    // Makes sure that the album is closed in the middle of its building; otherwise the rest would
    // prove nothing.
    ASSERT_LT(CountCardSets().tiles, CountCardSets().cells);
    Play("close CollectionWindow \n wait 1");
    EXPECT_TRUE(Screen::FindVisible("CollectionItem").empty());
    // A card won meanwhile builds the sets anew, and they come once each.
    Play("tap collectionsButton");
    StepToTheAlbumsFirstFrame();
    Play("open-chest 1 \n wait 1");
    const CardSetCells counts = CountCardSets();
    // The lower bound keeps an empty page, with 0 tiles in 0 cells, from passing the next check.
    EXPECT_GT(counts.cells, 12);
    EXPECT_EQ(counts.tiles, counts.cells);
}

}  // namespace
}  // namespace hollyfen
