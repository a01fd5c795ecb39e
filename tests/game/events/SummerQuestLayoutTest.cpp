#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

using SummerQuestLayoutTest = GameTest;

TEST_F(SummerQuestLayoutTest, TheBeachBarKeepsItsMachineWholeAndItsCaptionsReadableOnEveryScreen) {
    Launch();
    // On Wednesday 30 December at the third location the summer quest is open; the calendar greets the day first.
    Play(
        "clock +26179200 \n set data tEvent_SecretRoomRework true \n set config PartyForThreeConfig offers [] \n"
        "set config TrueFalseConfig girlsConfigs {} \n set data MaxLocationIndex 2 \n set data tEvent_Vip1 true \n"
        "set data SummerQuestStarterBonus true \n set Money 100000 \n relaunch \n until open RewardCalendarWindow \n"
        "close RewardCalendarWindow \n wait 3 \n tap summerQuestButton \n"
        "until open SummerQuestIntroWindow \n tap play \n until open BonusSlotMachineWindow \n wait 1.5");
    const std::vector<std::string> parts = {"spinButton", "bet/less", "bet/more",   "winDisplay",
                                            "wheel",      "quest",    "betCaption", "wheelCaption"};
    float designReelHeight = 0.0F;
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        // A 4:3 screen is as wide as the design, so nothing calls for a smaller machine there.
        const float reelHeight = VisibleRect("BonusSlotMachineWindow/reel2").Height();
        if (designReelHeight == 0.0F) {
            designReelHeight = reelHeight;
        }
        EXPECT_GE(reelHeight, designReelHeight - 1.0F) << "the machine is squeezed";
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect rect = VisibleRect("BonusSlotMachineWindow/" + parts[i]);
            EXPECT_TRUE(IsInside(rect, ScreenRect())) << parts[i];
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_TRUE(IsApart(rect, VisibleRect("BonusSlotMachineWindow/" + parts[j])))
                    << parts[i] << " and " << parts[j];
            }
        }
        // Over sea and sand alike, the bet's caption keeps to its plate.
        EXPECT_TRUE(IsInside(VisibleTextRect("BonusSlotMachineWindow/betCaption"),
                             VisibleRect("BonusSlotMachineWindow/betCaption")));
    }
}

TEST_F(SummerQuestLayoutTest, AWheelMissionEndsWithTheWheelsPicture) {
    Launch();
    Play(
        "clock +26179200 \n set data tEvent_SecretRoomRework true \n set config PartyForThreeConfig offers [] \n"
        "set config TrueFalseConfig girlsConfigs {} \n set data MaxLocationIndex 2 \n set data tEvent_Vip1 true \n"
        "set data SummerQuestStarterBonus true \n"
        R"(set config QuestsConfig quests [{"questType": "EarnMoneyWheelQuest", "target": 15000, "rewards": []}])"
        "\n relaunch \n until open RewardCalendarWindow \n close RewardCalendarWindow \n wait 3 \n"
        "tap summerQuestButton \n until open SummerQuestIntroWindow \n tap play \n until open BonusSlotMachineWindow \n"
        "wait 1");
    Label& goal = Screen::RequireVisible("BonusSlotMachineWindow/goal").Require<Label>();
    ASSERT_EQ(goal.Text(), "Win 15000 coins on the wheel <sprite=0>");
    // The picture takes room after the words; a tag with no picture behind it would take none.
    const float withPicture = goal.PreferredSize().x;
    goal.SetText("Win 15000 coins on the wheel ");
    EXPECT_GT(withPicture, goal.PreferredSize().x + 10.0F) << "the mission's <sprite=0> draws nothing";
}

}  // namespace
}  // namespace hollyfen
