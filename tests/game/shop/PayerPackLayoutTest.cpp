/*
 * Earns the payer's pack by buying coins in the shop, opens its window from the icon and checks at
 * three screen sizes that the title and the offer stay on the screen and off the counters. One
 * long Play script sets the scene; the loop then resizes the same open window and reads its
 * rectangles anew for each size.
 */
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

using PayerPackLayoutTest = GameTest;

TEST_F(PayerPackLayoutTest, TheWindowStaysClearOfTheCountersAboveIt) {
    Launch();
    // Half a day after a first purchase, a payer is offered the pack.
    Play(
        "set data tEvent_Vip1 true \n open InappShopWindow \n until tappable coins1/buy \n tap coins1/buy \n"
        "until tappable StoreSheet/confirm \n tap StoreSheet/confirm \n until visible InappShopWindow/coinOverlay \n"
        "wait 2.5 \n tap InappShopWindow/coinOverlay/dim \n until tappable InappShopWindow/close \n"
        "tap InappShopWindow/close \n until closed InappShopWindow \n clock +43200 \n wait 2 \n"
        "until tappable PayerPack1 \n tap PayerPack1 \n until open PayerPackWindow \n wait 1");
    // The album that the photo flies to shows only for the flight, not as a chest of its own beside the offer.
    EXPECT_EQ(Get("visible PayerPackWindow/album"), "0");
    // Width to height runs from 1.33 (1024x768) through 1.78 to 2.33 (2520x1080), so both a narrow
    // and a wide layout are tried.
    for (const char* size : {"1280x720", "1024x768", "2520x1080"}) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect screen = Stage::Current().Root().WorldRect();
        const Rect title = Screen::RequireVisible("PayerPackWindow/title").WorldRect();
        const Rect panel = Screen::RequireVisible("PayerPackWindow/offer").WorldRect();
        // Cutting a rectangle to the screen gives it back unchanged only if it lies wholly inside.
        EXPECT_EQ(title.Intersection(screen), title) << "the title leaves the screen";
        EXPECT_EQ(panel.Intersection(screen), panel) << "the window leaves the screen";
        for (const char* counter : {"coinCounter", "energyCounter", "energyCounter/secondLine"}) {
            const std::string query = fmt::format("PayerPackWindow/{}", counter);
            // The second line is measured by its text. Comparing with a string_view compares
            // characters; two const char pointers would compare addresses.
            const Rect rect =
                counter == std::string_view("energyCounter/secondLine") ? VisibleTextRect(query) : VisibleRect(query);
            EXPECT_TRUE(rect.Intersection(title).IsEmpty()) << "the title covers " << counter;
            EXPECT_TRUE(rect.Intersection(panel).IsEmpty()) << "the window covers " << counter;
        }
    }
}

}  // namespace
}  // namespace hollyfen
