#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

/// How much of a sticker's width its word may take: the starburst's points and rim stay clear around it.
constexpr float StickerTextShare = 0.4F;

class ShopWindowLayoutTest : public GameTest, public testing::WithParamInterface<const char*> {};

/// The special offer's sticker holds its word inside the starburst, in either language.
TEST_P(ShopWindowLayoutTest, TheSpecialOffersStickerKeepsItsWordInsideTheStarburst) {
    Launch();
    Play(
        fmt::format("language {} \n start-pack AchievementPack0 \n until open AchievementPackWindow \n close "
                    "AchievementPackWindow \n"
                    "wait 1 \n open InappShopWindow \n until tappable InappShopWindow/specialOffer",
                    GetParam()));
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Node& sticker = Screen::RequireVisible("specialOffer/hot");
        const Node& label = Screen::RequireVisible("specialOffer/hot/label");
        // Both in the sticker's own units, which its turn and the screen's scale leave alike.
        const float word = label.Require<Label>().PreferredSize().x;
        const float room = sticker.LocalRect().Width() * StickerTextShare;
        EXPECT_LE(word, room) << "\"" << Get("text specialOffer/hot/label") << "\"";
        EXPECT_TRUE(IsInside(VisibleRect("specialOffer/hot"), ScreenRect()));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopWindowLayoutTest, testing::Values("en", "es"));

using ShopCounterLayoutTest = GameTest;

/// The shop's own coin counter lies over the main screen's, dimmed below it: their amounts stand in one place, or the
/// main screen's figures show through beside the shop's.
TEST_F(ShopCounterLayoutTest, TheShopsCoinsStandWhereTheMainScreensDoOnEveryScreen) {
    Launch();
    Play("set Money 0 \n tap menuButton \n until tappable ShopOption \n tap ShopOption \n until open InappShopWindow");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect shop = VisibleRect("InappShopWindow/counter/label");
        const Rect main = VisibleRect("coins/label");
        EXPECT_NEAR(shop.Center().x, main.Center().x, 1.0F);
        EXPECT_NEAR(shop.Width(), main.Width(), 1.0F);
    }
}

}  // namespace
}  // namespace hollyfen
