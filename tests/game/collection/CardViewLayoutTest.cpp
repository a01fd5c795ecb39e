/*
 * Taps its way from the start into the card album and checks the live screen: the arrows of a
 * set's card view stay clear of its six cards at each layout size, and a window opened over the
 * album dims it enough to hide it. Both tests reach the album by the same script, which waits for
 * each window before it taps on.
 */
#include <fmt/core.h>

#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

using CardViewLayoutTest = GameTest;

TEST_F(CardViewLayoutTest, TheSetsArrowsStayClearOfItsCardsOnEveryScreen) {
    Launch();
    Play(
        "set data tEvent_SecretRoomRework true \n set config PartyForThreeConfig offers [] \n unlock-collection \n"
        "until tappable collectionsButton \n tap collectionsButton \n until open CollectionWindow \n"
        "tap AlbumSet[0] \n until open CardViewWindow \n tap next \n wait 1");
    // Over the album, which stays open below, its dim hides the album's frame and close button.
    EXPECT_GE(Screen::RequireVisible("CardViewWindow/backdrop").Alpha(), 0.85F);
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        // Cards that are not visible are skipped in the loop, so without this count the test would
        // pass on a screen that shows none.
        int cards = 0;
        for (int card = 1; card <= 6; ++card) {
            const std::string name = fmt::format("CardViewWindow/card{}", card);
            if (Screen::FindVisible(name).empty()) {
                continue;
            }
            ++cards;
            const Rect rect = VisibleRect(name);
            EXPECT_TRUE(IsInside(rect, ScreenRect())) << name;
            for (const char* arrow : {"CardViewWindow/previous", "CardViewWindow/next"}) {
                // An arrow that is not shown covers nothing, so only visible ones are measured.
                if (!Screen::FindVisible(arrow).empty()) {
                    EXPECT_TRUE(IsApart(VisibleRect(arrow), rect)) << arrow << " covers " << name;
                }
            }
        }
        EXPECT_EQ(cards, 6);
    }
}

TEST_F(CardViewLayoutTest, TheShopOpenedFromTheAlbumHidesTheAlbumBehindItsDim) {
    Launch();
    Play(
        "set data tEvent_SecretRoomRework true \n set config PartyForThreeConfig offers [] \n unlock-collection \n"
        "until tappable collectionsButton \n tap collectionsButton \n until open CollectionWindow \n"
        "tap CollectionWindow/chests \n until open InappShopWindow \n wait 1");
    // The same 0.85 divides the two cases: over the album the shop's backdrop must reach it, and
    // with the album closed it must stay below.
    EXPECT_GE(Screen::RequireVisible("InappShopWindow/backdrop").Alpha(), 0.85F);
    // Alone, a window dims the screen as it always has.
    Play(
        "tap InappShopWindow/close \n until closed InappShopWindow \n tap CollectionWindow/close \n"
        "until closed CollectionWindow \n open InappShopWindow \n until open InappShopWindow \n wait 1");
    EXPECT_LT(Screen::RequireVisible("InappShopWindow/backdrop").Alpha(), 0.85F);
}

}  // namespace
}  // namespace hollyfen
