/*
 * Checks the overlays that come up in an offer's window when an item is taken: when they are
 * built, and that their dim lies over the rest of the window. Scripts bring the game to the
 * window, and the tests then walk the live scene tree. The dim is checked twice, once by its place
 * in the list of drawn nodes and once by the brightness of a pixel in two captured frames. That
 * test runs once for each of three windows.
 */
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Stage.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// The nodes of that name in the location's offer window, shown or not.
int NodesNamed(std::string_view name) {
    // The function calls itself through its own name, so it is a std::function captured by
    // reference. The flag is passed by value: it turns on at the window's node and holds for what
    // lies under it, not for its siblings.
    const std::function<int(const Node&, bool)> count = [&](const Node& node, bool inWindow) {
        inWindow = inWindow || Screen::Matches(node, "LocationOfferWindow");
        int found = inWindow && node.Name() == name ? 1 : 0;
        for (const Node* child : node.Children()) {
            found += count(*child, inWindow);
        }
        return found;
    };
    return count(Stage::Current().Root(), false);
}

int Brightness(const Bitmap::Pixel& pixel) {
    return pixel.red + pixel.green + pixel.blue;
}

class OfferOverlaysTest : public GameTest {};

TEST_F(OfferOverlaysTest, TheOffersOverlaysAreBuiltOnceAFrameAfterItsFirstAndShowAnItemTaken) {
    Launch();
    // Both balances are set to zero, so the later 5000 and 5 are the item's rewards alone. The
    // script ends on the tap, leaving the window's first frames to be stepped by hand.
    Play(
        "set data tEvent_SecretRoomRework true \n set data tEvent_Vip1 true \n skip-stages 1 4 \n relaunch \n"
        "until tappable locationOffer \n set Money 0 \n set Energy 0 \n tap locationOffer");
    // Stops in the first frame that has the girl's node; the overlays must come exactly one frame
    // later.
    while (NodesNamed("girl1") == 0) {
        session.Step();
    }
    EXPECT_EQ(NodesNamed("coinOverlay"), 0);
    EXPECT_EQ(NodesNamed("energyOverlay"), 0);
    session.Step();
    EXPECT_EQ(NodesNamed("coinOverlay"), 1);
    EXPECT_EQ(NodesNamed("energyOverlay"), 1);

    Play(
        "until tappable LocationOfferWindow/girl1/upBuy \n tap LocationOfferWindow/girl1/upBuy \n"
        "until visible LocationOfferWindow/coinOverlay/hint");
    EXPECT_EQ(Get("Money"), "5000");
    EXPECT_EQ(Get("Energy"), "5");
    EXPECT_EQ(NodesNamed("coinOverlay"), 1);
    EXPECT_EQ(NodesNamed("energyOverlay"), 1);
}

/// How a player opens one of the three outfit offers' windows.
struct OfferWindow {
    std::string window;
    std::string opening;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of OfferWindow. A
// failure then shows the window's name and not the script.
void PrintTo(const OfferWindow& offer, std::ostream* out) {
    *out << offer.window;
}

/// The atelier's offer, alone in the location's chain, so that it is the one that starts.
constexpr std::string_view AtelierOnly =
    R"(set config InteractableOffersConfig locationInteractableOffers [{"offerName": "AtelierOffer", )"
    R"("windowKey": "WitchOfferWindow", "packNamePrefix": "com.velkor.hollyfen.atelier.item", "packItemsAmount": 4, )"
    R"("photoId": 1106, "girlsConfigs": [{"buttonsConfig": [{"productId": "com.velkor.hollyfen.atelier.item0", )"
    R"("isFree": true, "rewards": [{"type": "Money", "amount": 5000}, {"type": "Energy", "amount": 5}]}, )"
    R"({"productId": "com.velkor.hollyfen.atelier.item1", "isFree": false, "rewards": [{"type": "Money", )"
    R"("amount": 64000}, {"type": "Energy", "amount": 48}]}]}, {"buttonsConfig": [{"productId": )"
    R"("com.velkor.hollyfen.atelier.item2", "isFree": false, "rewards": [{"type": "Money", "amount": 128000}, )"
    R"({"type": "Energy", "amount": 104}]}, {"productId": "com.velkor.hollyfen.atelier.item3", "isFree": false, )"
    R"("rewards": [{"type": "Money", "amount": 208000}, {"type": "Energy", "amount": 160}]}]}]}])";

class OfferOverlayDimTest : public GameTest, public testing::WithParamInterface<OfferWindow> {};

// An item's overlay dims the whole window beneath it, the photo card at its foot as much as the rest: every piece of
// the window is drawn before the overlay's dim, and the card's pixels come out darker once the overlay is up.
TEST_P(OfferOverlayDimTest, TheOverlaysDimCoversThePhotoCardWithTheRestOfTheWindow) {
    const std::string& window = GetParam().window;
    Launch();
    Play(GetParam().opening);
    Play("until tappable " + window + "/girl1/upBuy");
    Renderer& renderer = session.GetRenderer();
    const Node& card = Screen::RequireVisible(window + "/photoCard");
    // Worked out once, so that both captures read the same pixel.
    const Vec2 at = Stage::Current().WorldToScreen(card.WorldPosition());
    const auto cardPixel = [&] {
        return renderer.Capture(session.DrawFrame()).At(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const Bitmap::Pixel before = cardPixel();

    Play("tap " + window + "/girl1/upBuy \n until visible " + window + "/coinOverlay/hint \n wait 1.5");
    const Node& dim = Screen::RequireVisible(window + "/coinOverlay/dim");
    const Node& overlay = *dim.Parent();
    const Node& windowNode = Screen::RequireVisible(window);
    std::vector<Placement> placements;
    CollectPlacements(Stage::Current().Root(), placements);
    // The list's size stands for not found, as no index reaches it. Until the dim is met, the
    // check for nodes over it is therefore false: with 40 nodes and the dim at 30, only 31 to 39
    // can be reported.
    std::size_t dimAt = placements.size();
    std::size_t cardAt = placements.size();
    std::vector<std::string> over;
    for (std::size_t index = 0; index < placements.size(); ++index) {
        const Node& node = *placements[index].node;
        if (&node == &dim) {
            dimAt = index;
        } else if (&node == &card) {
            cardAt = index;
        }
        if (dimAt < index && node.IsWithin(windowNode) && !node.IsWithin(overlay)) {
            over.push_back(Screen::Describe(node));
        }
    }
    // Without a dim the list of nodes over it would be empty and pass, so this comes first.
    ASSERT_LT(dimAt, placements.size());
    EXPECT_LT(cardAt, dimAt);
    EXPECT_EQ(over, std::vector<std::string>{}) << "drawn over the overlay's dim";

    const Bitmap::Pixel with = cardPixel();
    // Brightness must fall below 80 percent, in whole numbers: from 600, 479 passes with 4790
    // against 4800, and 480 does not.
    EXPECT_LT(Brightness(with) * 10, Brightness(before) * 8)
        << "the card's pixel at " << at.x << " " << at.y << " stays bright: " << Brightness(before) << " before, "
        << Brightness(with) << " with the overlay";
}

// The window's name becomes part of the test's name, so it has to be unique and made of letters
// and digits. Each opening sets its data before the relaunch, so that the game starts with it.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferOverlayDimTest,
    testing::Values(OfferWindow{"LocationOfferWindow",
                                "set data tEvent_SecretRoomRework true \n set data tEvent_Vip1 true \n"
                                "skip-stages 1 4 \n relaunch \n until tappable locationOffer \n tap locationOffer"},
                    OfferWindow{"WitchOfferWindow",
                                std::string(AtelierOnly) +
                                    " \n set data tEvent_SecretRoomRework true \n set data tEvent_Vip1 true \n"
                                    "skip-stages 1 4 \n relaunch \n until tappable locationOffer \n tap locationOffer"},
                    OfferWindow{"BadTeachersOfferWindow",
                                "set data tEvent_SecretRoomRework true \n set data tEvent_TeachersDay true \n"
                                "set data tEvent_Raid true \n set data tEvent_Dressing true \n"
                                "set data tEvent_Jackpot true \n relaunch \n relaunch \n wait 2 \n"
                                "tap secretRoomButton \n until tappable offer \n tap offer"}),
    [](const testing::TestParamInfo<OfferWindow>& info) { return info.param.window; });

}  // namespace
}  // namespace hollyfen
