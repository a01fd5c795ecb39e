#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// The nodes of that name in the location's offer window, shown or not.
int NodesNamed(std::string_view name) {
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

class OfferOverlaysTest : public GameTest {};

TEST_F(OfferOverlaysTest, TheOffersOverlaysAreBuiltOnceAFrameAfterItsFirstAndShowAnItemTaken) {
    Launch();
    Play(
        "set data tEvent_SecretRoomRework true \n set data tEvent_Vip1 true \n skip-stages 1 4 \n relaunch \n"
        "until tappable locationOffer \n set Money 0 \n set Energy 0 \n tap locationOffer");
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

}  // namespace
}  // namespace hollyfen
