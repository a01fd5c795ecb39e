#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/Stage.h"
#include "game/shop/InteractableOffersManager.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

using enum InteractableOfferType;

class InteractableOfferLayoutTest : public GameTest {
protected:
    static InteractableOffersManager& Offers() { return GetManager<InteractableOffersManager>(); }

    /// The running offer's window, looked at with each girl's upper item for sale and then with her lower one, which
    /// shows once the upper is bought.
    void ExpectBothRowsLaidOut(InteractableOfferType type, std::string_view window) {
        const InteractableOffer* offer = Offers().GetActiveOfferByType(type);
        ASSERT_NE(offer, nullptr);
        ASSERT_EQ(offer->windowKey, window);
        ExpectLaidOut(window);
        for (const InteractableGirlConfig& girl : offer->girlsConfigs) {
            Offers().AddPurchasedItemId(girl.buttonsConfig.front().productId);
        }
        SCOPED_TRACE("the lower items");
        ExpectLaidOut(window);
    }

    /// The timer reads under the title, and the title, the timer and the photo to be won are clear of every card that
    /// the window shows; all of them stay on the screen, on every shape of screen, and so do both girls, whole.
    void ExpectLaidOut(std::string_view window) {
        Play(fmt::format("open {0} \n until open {0} \n wait 1.5", window));
        for (const char* size : {"1280x720", "1024x768", "2520x1080"}) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 0.5", size));
            const Rect screen = Stage::Current().Root().WorldRect();
            const Rect timer = Screen::RequireVisible(fmt::format("{}/timer", window)).WorldRect();
            const Rect title = Screen::RequireVisible(fmt::format("{}/title", window)).WorldRect();
            const Rect photo = Screen::RequireVisible(fmt::format("{}/photoCard", window)).WorldRect();
            EXPECT_EQ(timer.Intersection(screen), timer) << "the timer leaves the screen";
            EXPECT_EQ(title.Intersection(screen), title) << "the title leaves the screen";
            EXPECT_EQ(photo.Intersection(screen), photo) << "the photo leaves the screen";
            EXPECT_TRUE(timer.Intersection(title).IsEmpty()) << "the timer covers the title";
            int cards = 0;
            for (const char* card : {"up", "down"}) {
                for (const Node* node : Screen::FindVisible(fmt::format("{}/{}", window, card))) {
                    ++cards;
                    const Rect rect = node->WorldRect();
                    const std::string name = Screen::Describe(*node);
                    EXPECT_EQ(rect.Intersection(screen), rect) << name << " leaves the screen";
                    EXPECT_TRUE(timer.Intersection(rect).IsEmpty()) << "the timer covers " << name;
                    EXPECT_TRUE(title.Intersection(rect).IsEmpty()) << "the title covers " << name;
                    EXPECT_TRUE(photo.Intersection(rect).IsEmpty()) << "the photo covers " << name;
                }
            }
            EXPECT_EQ(cards, 2);
            int figures = 0;
            for (const Node* figure : Screen::FindVisible(fmt::format("{}/figure", window))) {
                ++figures;
                // Her picture is clipped to the room that she has: she must fit it, shoes and all.
                const Rect whole = figure->WorldRect();
                const Rect room = figure->Parent()->WorldRect();
                EXPECT_EQ(whole.Intersection(room), whole) << Screen::Describe(*figure) << " is cut off";
                EXPECT_EQ(whole.Intersection(screen), whole) << Screen::Describe(*figure) << " leaves the screen";
            }
            EXPECT_EQ(figures, 2);
        }
        Play(fmt::format("size 1280x720 \n tap {0}/close \n until closed {0}", window));
    }
};

TEST_F(InteractableOfferLayoutTest, TheLocationOffersKeepTheirCardsClear) {
    Launch();
    // From the second location on, a bought-out boutique is followed by the atelier; the quiz's chest greets the player
    // there first.
    Play(
        "set data tEvent_Vip1 true \n set data MaxLocationIndex 1 \n skip-stages 1 4 \n relaunch \n"
        "until open TrueFalseChestWindow \n until tappable TrueFalseChestWindow/CloseButton \n"
        "tap TrueFalseChestWindow/CloseButton \n until closed TrueFalseChestWindow \n until tappable locationOffer");
    ExpectBothRowsLaidOut(Location, "LocationOfferWindow");

    for (const InteractableGirlConfig& girl : Offers().GetActiveOfferByType(Location)->girlsConfigs) {
        Offers().AddPurchasedItemId(girl.buttonsConfig.back().productId);
    }
    Offers().SetUpdateOffers(true);
    Play("wait 1.5");
    ExpectBothRowsLaidOut(Location, "WitchOfferWindow");
}

TEST_F(InteractableOfferLayoutTest, TheSecretRoomsOfferKeepsItsCardsClear) {
    Launch();
    Play("set data tEvent_SecretRoomRework true \n set data tEvent_TeachersDay true \n relaunch \n wait 1.5");
    ExpectBothRowsLaidOut(SecretRoom, "BadTeachersOfferWindow");
}

}  // namespace
}  // namespace hollyfen
