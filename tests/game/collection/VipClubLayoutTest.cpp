/*
 * Pages through the VIP club window in the running game and checks what is visible on its pages.
 * The shared helper brings the game to the club with other windows closed and its guide finished,
 * and the tests then move on with the next arrow. One test measures the arrows at several screen
 * sizes, the other reads the texts page by page.
 */
#include <string>

#include <fmt/core.h>

#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

class VipClubLayoutTest : public GameTest {
protected:
    void OpenTheClub() {
        Launch();
        Play(
            "set data tEvent_SecretRoomRework true \n set data tEvent_Vip1 true \n set data tEvent_Vip2 true \n set "
            "data tEvent_Vip3 true \n open VipClubWindow \n wait 2");
        // A new level window may open over the club. It is closed first, since the steps below
        // need the club to be the one window open.
        if (Get("windows").find("VipNewLevelWindow") != std::string::npos) {
            Play("key Escape \n until closed VipNewLevelWindow \n wait 0.5");
        }
        ASSERT_EQ(Get("windows"), "VipClubWindow");
        // The club's guide has the player page forward and back once.
        Play("until tappable next \n tap next \n wait 0.5 \n until tappable previous \n tap previous \n wait 0.5");
    }
};

TEST_F(VipClubLayoutTest, ThePageArrowsStandBesideTheFrameOnEveryScreen) {
    OpenTheClub();
    // One page on from where the guide ends, so that there is a page on either side for the two
    // arrows to lead to.
    Play("tap next \n wait 0.5");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect panel = VisibleRect("VipClubWindow/panel");
        for (const char* arrow : {"VipClubWindow/previous", "VipClubWindow/next"}) {
            const Rect rect = VisibleRect(arrow);
            EXPECT_TRUE(IsInside(rect, ScreenRect())) << arrow;
            // An arrow may lie wholly outside the panel or wholly within it; crossing its edge
            // fails.
            EXPECT_TRUE(IsApart(rect, panel) || IsInside(rect, panel)) << arrow << " straddles the frame";
        }
    }
}

TEST_F(VipClubLayoutTest, APageListsNoBonusOfNothingAndThePagePastTheLastNamesNoLevel) {
    OpenTheClub();
    const char* const bonuses[] = {"bonusMaxEnergy", "bonusEnergyCooldown", "bonusSlotRewards", "bonusRaidRewards"};
    // The page after the last level has no next arrow, which ends the loop. The limit of 20 stops
    // the test if that arrow never goes away.
    for (int page = 1; Get("visible VipClubWindow/next") == "1"; ++page) {
        SCOPED_TRACE(page);
        ASSERT_LT(page, 20);
        EXPECT_EQ(Get("visible VipClubWindow/pageTitle"), "1");
        for (const char* bonus : bonuses) {
            if (Get(fmt::format("visible VipClubWindow/{}", bonus)) == "1") {
                // The plus sign matters: "+10%" holds "0%" but not "+0%", so it passes.
                EXPECT_EQ(Get(fmt::format("text VipClubWindow/{}/text", bonus)).find("+0%"), std::string::npos);
            }
        }
        Play("tap next \n wait 0.5");
    }
    EXPECT_EQ(Get("visible VipClubWindow/pageTitle"), "0");
}

}  // namespace
}  // namespace hollyfen
