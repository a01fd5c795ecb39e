/*
 * Measures the duplicate exchange window at each layout size in two states: first with its offers
 * open, where each info bubble must stay off the stars pill, then during the cooldown, where the
 * timer must stay off the offers' rewards. The order matters, since the purchase between the two
 * loops starts the cooldown.
 */
#include <fmt/core.h>

#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

class ExchangeLayoutTest : public GameTest {};

TEST_F(ExchangeLayoutTest, TheCooldownClearsTheOffersRewardsAndTheInfoBubbleTheStarsOwned) {
    Launch();
    // The stars have to cover offer1, which is bought further down to bring the cooldown up.
    Play("set DuplicateStars 500 \n open DuplicateExchangeWindow \n wait 1");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.3", size));
        const Rect stars = VisibleRect("DuplicateExchangeWindow/starsPill");
        for (const char* offer : {"offer1", "offer2", "offer3"}) {
            Play(fmt::format("tap {}/info \n until open DuplicateInfoWindow \n wait 0.5", offer));
            const Rect bubble = VisibleRect("DuplicateInfoWindow/card");
            EXPECT_TRUE(IsApart(bubble, stars)) << offer;
            EXPECT_TRUE(IsInside(bubble, ScreenRect())) << offer;
            // The bubble must be gone before the next offer's is opened and measured.
            Play("tap 2 2 \n until closed DuplicateInfoWindow");
        }
    }

    // The exchange closes after a purchase, so it is opened again to show the cooldown.
    Play(
        "tap offer1/buy \n until open ChestWithRewardsWindow \n close ChestWithRewardsWindow \n "
        "until closed DuplicateExchangeWindow \n open DuplicateExchangeWindow \n wait 1");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.3", size));
        const Rect timer = VisibleRect("cooldown/timer");
        for (const char* offer : {"offer1", "offer2", "offer3"}) {
            EXPECT_TRUE(IsApart(timer, VisibleRect(fmt::format("{}/rewards", offer)))) << offer;
        }
        EXPECT_TRUE(IsInside(VisibleTextRect("cooldown/timer/label"), timer));
    }
}

}  // namespace
}  // namespace hollyfen
