#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class ShopOverlayLayoutTest : public GameTest {
protected:
    void ExpectTheOffersHintsClear(const std::string& window);
};

constexpr const char* Sizes[] = {"1280x720", "1024x768", "2520x1080"};

/// What the shop offers to tap on its first page: the tabs, the packs' prices, the free gifts and the close. The
/// special offer's button, which shows only while there is one, is checked when it does.
std::vector<std::string> ShopButtons() {
    std::vector<std::string> buttons{"coinsTab",  "energyTab",  "chestsTab",
                                     "freeCoins", "freeEnergy", "InappShopWindow/close"};
    for (int pack = 1; pack <= 6; ++pack) {
        buttons.push_back(fmt::format("coins{}/buy", pack));
    }
    return buttons;
}

/// Where the label's text is drawn, which a label without a size of its own may overflow.
Rect TextRect(const Node& node) {
    return node.WorldTransform().Bounds(Rect::Around(node.LocalRect().Center(), node.Require<Label>().PreferredSize()));
}

/// An overlay's control or hint must read on its own, on the screen and clear of every control of the window under it
/// that is in sight.
void ExpectClearOf(const Rect& part, const std::vector<std::string>& controls) {
    EXPECT_FALSE(part.IsEmpty());
    EXPECT_EQ(part.Intersection(Stage::Current().Root().WorldRect()), part) << "it leaves the screen";
    for (const std::string& control : controls) {
        for (const Node* node : Screen::FindVisible(control)) {
            EXPECT_TRUE(part.Intersection(node->WorldRect()).IsEmpty()) << control;
        }
    }
}

void ExpectClearOfTheShop(const Rect& part) {
    for (const std::string& button : ShopButtons()) {
        Screen::RequireVisible(button);
    }
    std::vector<std::string> controls = ShopButtons();
    controls.emplace_back("specialOffer");
    ExpectClearOf(part, controls);
}

TEST_F(ShopOverlayLayoutTest, TheFreeCoinsHintStaysClearOfTheShopsButtons) {
    Launch();
    Play("open InappShopWindow \n until tappable freeCoins \n tap freeCoins \n wait 3");
    for (const char* size : Sizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        ExpectClearOfTheShop(TextRect(Screen::RequireVisible("freeCoinOverlay/hint")));
    }
}

TEST_F(ShopOverlayLayoutTest, TheFreeEnergysCollectButtonStaysClearOfTheShopsButtons) {
    Launch();
    Play("open InappShopWindow \n until tappable freeEnergy \n tap freeEnergy \n until tappable energyOverlay/collect");
    for (const char* size : Sizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        ExpectClearOfTheShop(Screen::RequireVisible("energyOverlay/collect").WorldRect());
    }
}

/// The boutique's and the teachers' offers, with the photo that their last item grants at their foot and their items'
/// buttons above.
void ShopOverlayLayoutTest::ExpectTheOffersHintsClear(const std::string& window) {
    Play(
        fmt::format("until tappable {0}/girl2/upBuy \n tap {0}/girl2/upBuy \n until tappable StoreSheet/confirm \n"
                    "tap StoreSheet/confirm",
                    window));
    Screen::RequireVisible(window + "/photo");
    const std::vector<std::string> controls{window + "/photo", window + "/close", window + "/upBuy",
                                            window + "/downBuy"};
    for (const char* overlay : {"coinOverlay", "energyOverlay"}) {
        SCOPED_TRACE(overlay);
        Play(fmt::format("size 1280x720 \n until visible {}/{}/hint \n wait 1.5", window, overlay));
        for (const char* size : Sizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 0.5", size));
            ExpectClearOf(TextRect(Screen::RequireVisible(fmt::format("{}/{}/hint", window, overlay))), controls);
        }
        Play(fmt::format("tap {}/{}/dim", window, overlay));
    }
}

TEST_F(ShopOverlayLayoutTest, TheBoutiquesHintsStayClearOfItsPhotoAndButtons) {
    Launch();
    Play(
        "set data tEvent_SecretRoomRework true \n set data tEvent_Vip1 true \n skip-stages 1 4 \n relaunch \n"
        "until tappable locationOffer \n tap locationOffer");
    ExpectTheOffersHintsClear("LocationOfferWindow");
}

TEST_F(ShopOverlayLayoutTest, TheTeachersOffersHintsStayClearOfItsPhotoAndButtons) {
    Launch();
    Play(
        "set data tEvent_SecretRoomRework true \n set data tEvent_TeachersDay true \n relaunch \n relaunch \n"
        "wait 2 \n tap secretRoomButton \n until tappable Room/offer \n tap Room/offer");
    ExpectTheOffersHintsClear("BadTeachersOfferWindow");
}

TEST_F(ShopOverlayLayoutTest, TheTabOfThePageInSightStandsOut) {
    Launch();
    Play("open InappShopWindow \n until tappable energyTab \n wait 0.5");
    const auto standsOut = [](const char* tab) { return Screen::RequireVisible(tab).Alpha() == 1.0F; };
    EXPECT_TRUE(standsOut("coinsTab"));
    EXPECT_FALSE(standsOut("energyTab"));
    Play("tap energyTab \n wait 0.6");
    EXPECT_FALSE(standsOut("coinsTab"));
    EXPECT_TRUE(standsOut("energyTab"));
    EXPECT_FALSE(standsOut("chestsTab"));
    // A swipe to the next page moves the mark along.
    Play("drag InappShopWindow/pages -900 0 \n wait 0.8");
    EXPECT_TRUE(standsOut("chestsTab"));
    EXPECT_FALSE(standsOut("energyTab"));
}

TEST_F(ShopOverlayLayoutTest, TheSpecialOffersStickerLeavesItsRaysFreeInEitherLanguage) {
    Launch();
    Play("open InappShopWindow \n until open InappShopWindow");
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        Play(fmt::format("language {} \n wait 0.5", language));
        // The special offer's button shows only while one runs, but its sticker is the same.
        const Node* sticker = Stage::Current().Root().Find("hot");
        ASSERT_NE(sticker, nullptr);
        const Label& words = sticker->Find("label")->Require<Label>();
        EXPECT_LE(words.Layout().size.x, 0.5F * sticker->Size().x) << words.Text() << " fills its sticker";
        EXPECT_GE(words.Layout().scale, 0.7F) << words.Text();
    }
}

}  // namespace
}  // namespace hollyfen
