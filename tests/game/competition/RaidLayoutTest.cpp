/*
 * Plays a raid through scripted taps and checks, at several screen sizes, that the bet's plate
 * stays clear of the loot, then that no dug-up spot shows the close icon.
 */
#include <string>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

class RaidLayoutTest : public GameTest {};

TEST_F(RaidLayoutTest, TheBetIsNamedOnItsPlateClearOfTheLootAndAnEmptySpotShowsNoCloseButton) {
    Launch();
    // The three queued raid symbols make the next spin lead to a raid, and the wait for a tappable
    // spot keeps the measuring from starting too early.
    Play("next-spin Raid Raid Raid \n tap SpinButton \n until tappable spot1 \n wait 1.5");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.3", size));
        const Rect plate = VisibleRect("betPlate");
        EXPECT_TRUE(IsApart(plate, VisibleRect("picking/loot")));
        EXPECT_TRUE(IsInside(VisibleTextRect("betPlate/bet"), plate));
        EXPECT_TRUE(IsInside(plate, ScreenRect()));
    }
    // However the digging goes, no spot's result wears the close button's cross.
    Play("tap spot1 \n wait 2.5 \n tap spot2 \n wait 2.5 \n tap spot3 \n wait 2.5");
    for (const Node* node : Screen::FindVisible("RaidItem")) {
        for (const Image* image : node->GetComponentsInChildren<Image>()) {
            EXPECT_NE(image->GetSprite().Name(), "ui/icon_close");
        }
    }
}

}  // namespace
}  // namespace hollyfen
