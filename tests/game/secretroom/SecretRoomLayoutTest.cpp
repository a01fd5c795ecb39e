#include <string>

#include <fmt/core.h>

#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

/// The secret room after its tour, entered with keys enough.
class SecretRoomLayoutTest : public GameTest {
public:
    void SetUp() override {
        Launch();
        Play(
            "set data tEvent_SecretRoomRework true \n relaunch \n wait 2 \n set Keys 5 \n tap secretRoomButton \n"
            "wait 1 \n tap enter \n wait 3 \n tap dim \n wait 2");
    }
};

/// The gold rim of a panel, within which its text must stay.
constexpr float Rim = 20.0F;

TEST_F(SecretRoomLayoutTest, TheSessionsCaptionsStayWithinThePanelsRim) {
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect inner = VisibleRect("SecretRoomView/bottom").Expanded({-Rim, -Rim});
        const Rect free = VisibleTextRect("freeCaption");
        const Rect paid = VisibleTextRect("paidCaption");
        EXPECT_TRUE(IsInside(free, inner));
        EXPECT_TRUE(IsInside(paid, inner));
        EXPECT_TRUE(IsApart(free, paid));
    }
}

TEST_F(SecretRoomLayoutTest, TheDossiersTabsStandInTheRoomsOrderAndItsProfileFitsItsCard) {
    Play("tap dossier \n until open DossierWindow \n wait 1");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        // The coach, the principal and the nurse, as they stand in the room.
        EXPECT_LT(VisibleRect("tab3").max.x, VisibleRect("tab2").min.x);
        EXPECT_LT(VisibleRect("tab2").max.x, VisibleRect("tab1").min.x);
        for (const char* tab : {"tab1", "tab2", "tab3"}) {
            EXPECT_TRUE(IsInside(VisibleTextRect(fmt::format("{}/Title", tab)), VisibleRect(tab))) << tab;
        }
        const Rect card = VisibleRect("DossierWindow/Card");
        for (const char* line : {"name", "age", "body", "preferences"}) {
            EXPECT_TRUE(IsInside(VisibleRect(fmt::format("DossierWindow/{}", line)), card)) << line;
        }
        EXPECT_TRUE(IsInside(VisibleRect("DossierWindow/panel"), ScreenRect()));
    }
}

}  // namespace
}  // namespace hollyfen
