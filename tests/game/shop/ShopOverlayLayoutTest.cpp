#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class ShopOverlayLayoutTest : public GameTest {};

/// Where the label's text is drawn, which a label without a size of its own may overflow.
Rect TextRect(const Node& node) {
    return node.WorldTransform().Bounds(Rect::Around(node.LocalRect().Center(), node.Require<Label>().PreferredSize()));
}

// The overlay's hint must read on its own, clear of the buttons along the shop's foot, on every shape of screen.
TEST_F(ShopOverlayLayoutTest, TheFreeCoinsHintStaysClearOfTheShopsFreeButtons) {
    Launch();
    Play("open InappShopWindow \n until tappable freeCoins \n tap freeCoins \n wait 3");
    for (const char* size : {"1280x720", "1024x768", "2520x1080"}) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect hint = TextRect(Screen::RequireVisible("freeCoinOverlay/hint"));
        EXPECT_FALSE(hint.IsEmpty());
        EXPECT_EQ(hint.Intersection(Stage::Current().Root().WorldRect()), hint) << "it leaves the screen";
        for (const char* button : {"freeCoins", "freeEnergy"}) {
            EXPECT_TRUE(hint.Intersection(Screen::RequireVisible(button).WorldRect()).IsEmpty()) << button;
        }
    }
}

}  // namespace
}  // namespace hollyfen
