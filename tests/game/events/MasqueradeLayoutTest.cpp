/*
 * Opens the masquerade's windows in the running game and measures whether their parts overlap or
 * leave their frame. Each test opens its window once and then goes through all the layout sizes
 * with it, waiting a moment after each change before it reads the rectangles. These have to be
 * read again for every size, as a change of size moves them.
 */
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/IWindowManager.h"
#include "platform/Device.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

class MasqueradeLayoutTest : public GameTest {
public:
    void SetUp() override {
        Launch();
        Device::Current().isDebugBuild = true;
    }
};

TEST_F(MasqueradeLayoutTest, TheWomensFirstTalkKeepsClearOfTheTitleAndOfTheirFaces) {
    // The tutorial key is left unset, unlike in the tests below, so that the first talk with its
    // bubble comes up.
    Play("open HalloweenEventWindow \n until open HalloweenEventWindow \n wait 1");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect bubble = VisibleRect("bubble1");
        EXPECT_TRUE(IsApart(bubble, VisibleRect("HalloweenEventWindow/title")));
        // Her head is the top fifth of her figure.
        for (const char* woman : {"woman1", "woman2"}) {
            const Rect figure = VisibleRect(woman);
            // The y axis points up, so the head hangs from max.y: a figure from 100 to 600 is 500
            // tall and has its head from 500 to 600.
            const Rect head{{figure.min.x, figure.max.y - (figure.Height() / 5.0F)}, figure.max};
            EXPECT_TRUE(IsApart(bubble, head)) << woman;
        }
    }
}

TEST_F(MasqueradeLayoutTest, TheWomenStandInTheFrameAndTheInfoButtonBesideThePieces) {
    // Stored before the window opens, so that it comes up with the first talk already done.
    GetManager<DataStorage>().PutData("HalloweenTutorialKey", true);
    Play("open HalloweenEventWindow \n until open HalloweenEventWindow \n wait 1");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect panel = VisibleRect("HalloweenEventWindow/panel");
        for (const char* woman : {"woman1", "woman2"}) {
            EXPECT_TRUE(IsInside(VisibleRect(woman), panel)) << woman;
        }
        // Measured once per size and then held against each of the eight pieces, which are
        // numbered from 1.
        const Rect info = VisibleRect("chancesButton");
        for (int piece = 1; piece <= 8; ++piece) {
            EXPECT_TRUE(IsApart(info, VisibleRect(fmt::format("piece{}", piece)))) << piece;
        }
        EXPECT_TRUE(IsApart(VisibleRect("pieces"), VisibleRect("progress")));
    }
}

TEST_F(MasqueradeLayoutTest, TheOpenedChestKeepsItsLidUnderItsTitle) {
    GetManager<DataStorage>().PutData("HalloweenTutorialKey", true);
    // Buys the chest the way a player does. The confirm button is tapped once it accepts taps, and
    // the last wait gives the chest time to open before it is measured.
    Play(
        "open HalloweenEventWindow \n until open HalloweenEventWindow \n wait 1 \n tap buyChest \n"
        "until tappable StoreSheet/confirm \n tap StoreSheet/confirm \n until open HalloweenChestWindow \n wait 3.5");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.3", size));
        const Rect chest = VisibleRect("HalloweenChestWindow/chest");
        EXPECT_TRUE(IsApart(chest, VisibleTextRect("HalloweenChestWindow/title")));
        // Holds the other side of the bargain: the chest may not clear the title by sliding off
        // the screen.
        EXPECT_TRUE(IsInside(chest, ScreenRect()));
    }
}

TEST_F(MasqueradeLayoutTest, HerWordOnHerPhotoStandsOnTheScreenClearOfTheTitleAndOfHerFace) {
    GetManager<DataStorage>().PutData("HalloweenTutorialKey", true);
    Play("open HalloweenEventWindow \n until open HalloweenEventWindow \n wait 1");
    // Opened directly with handmade arguments, so no costume has to be collected first. The line
    // is passed in as text, which gives the bubble a full sentence to fit at every size.
    GetManager<IWindowManager>().Open(
        "Girl1HalloweenWindow",
        {std::vector<int>{0, 0}, Sprite(), std::string("¡Plumas, abanico y antifaz! Resérvame el primer vals.")});
    Play("until open Girl1HalloweenWindow \n wait 1");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.3", size));
        const Rect line = VisibleRect("Girl1HalloweenWindow/line");
        // All three checks are needed together, since a bubble moved away from the title could end
        // up on her face or past the edge.
        EXPECT_TRUE(IsInside(line, ScreenRect()));
        EXPECT_TRUE(IsApart(line, VisibleRect("Girl1HalloweenWindow/title")));
        const Rect figure = VisibleRect("Girl1HalloweenWindow/figure1");
        const Rect head{{figure.min.x, figure.max.y - (figure.Height() / 5.0F)}, figure.max};
        EXPECT_TRUE(IsApart(line, head));
    }
}

}  // namespace
}  // namespace hollyfen
