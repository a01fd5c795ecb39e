#include <string>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

using OutOfMoneyLayoutTest = GameTest;

TEST_F(OutOfMoneyLayoutTest, AGirlsWordsDoNotPeekOutBehindTheWindow) {
    Launch();
    // She has just been tapped and speaks as the player, short of coins for a stage, brings the window up.
    Play(
        "set data tEvent_SecretRoomRework true \n set Money 0 \n tap toLocation \n until tappable purchasesButton \n"
        "wait 2.5 \n tap girl2/button \n until visible girl2/bubble \n"
        "tap purchasesButton \n until tappable buy[0] \n tap buy[0] \n until open OutOfMoneyWindow \n wait 0.5");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect title = VisibleRect("OutOfMoneyWindow/purchaseTitle");
        EXPECT_TRUE(IsInside(VisibleRect("OutOfMoneyWindow/purchasePage"), ScreenRect()));
        for (const Node* bubble : Screen::FindVisible("bubble")) {
            EXPECT_TRUE(IsApart(bubble->WorldRect(), title)) << "a girl's bubble shows behind the title";
        }
        EXPECT_TRUE(Screen::FindVisible("bubble").empty());
    }
    // Under a window she keeps her small talk to herself.
    Play("wait 40");
    EXPECT_TRUE(Screen::FindVisible("bubble").empty());
}

}  // namespace
}  // namespace hollyfen
