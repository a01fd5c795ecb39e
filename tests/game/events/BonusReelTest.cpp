/*
 * Plays the summer quest's slot machine in the launched game and checks what its reels show and
 * signal. SetUp brings the game through the calendar and the quest's intro into the machine
 * window. Each test then fixes the next line with next-bonus-spin, taps the button and reads the
 * pay line's picture, or counts the landing signals, at a chosen moment.
 */
#include <array>
#include <string>
#include <vector>

#include "core/async/Owner.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/ui/ReelCellView.h"
#include "game/framework/Signals.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class BonusReelTest : public GameTest {
public:
    void SetUp() override {
        Launch();
        // On Wednesday 30 December at the third location the summer quest is open; the calendar greets the day first.
        Play(
            "clock +26179200 \n set data tEvent_SecretRoomRework true \n set config PartyForThreeConfig offers [] \n"
            "set config TrueFalseConfig girlsConfigs {} \n set data MaxLocationIndex 2 \n set data tEvent_Vip1 true \n"
            "set data SummerQuestStarterBonus true \n set Money 100000 \n relaunch \n until open RewardCalendarWindow "
            "\n"
            "close RewardCalendarWindow \n wait 3 \n tap summerQuestButton \n"
            "until open SummerQuestIntroWindow \n tap play \n until open BonusSlotMachineWindow \n wait 1.5");
    }

    /// The picture that stands on a reel's pay line, the third of its column, or none while something hides it.
    static std::string PayLinePicture(int reel) {
        const Node& column = Screen::RequireVisible("BonusSlotMachineWindow/reel" + std::to_string(reel) + "/column");
        // Hidden cells have to be in the list as well: the pay line's own cell may be inactive,
        // and leaving it out would shift another one to index 2.
        const std::vector<ReelCellView*> views = column.GetComponentsInChildren<ReelCellView>(true);
        const Node& payLine = views.at(2)->GetNode();
        return payLine.IsActive() ? payLine.Require<Image>().GetSprite().Name() : std::string("hidden");
    }
};

TEST_F(BonusReelTest, TheReelsLandOnTheDrawnLineInTheMachinesOwnSymbols) {
    Play("next-bonus-spin Joker Anchor Circle \n tap spinButton \n until idle");
    // Reels count from 1 and take the symbols in the order given; this machine draws Joker as a
    // starfish and Circle as a lifebuoy.
    EXPECT_EQ(PayLinePicture(1), "events/bonus/symbols/starfish");
    EXPECT_EQ(PayLinePicture(2), "events/bonus/symbols/anchor");
    EXPECT_EQ(PayLinePicture(3), "events/bonus/symbols/lifebuoy");
}

TEST_F(BonusReelTest, EachReelTellsOfItsLandingOnceThroughTheReceiverOnItsStopStrip) {
    Owner listener;
    int landings = 0;
    // Subscribed once the window is already open, so the count holds the landings of this one
    // spin.
    Signals::Subscribe<OnBonusReelStopped>(listener, [&landings] { ++landings; });
    Play("next-bonus-spin Joker Anchor Circle \n tap spinButton \n until idle");
    // The exact number matters: a reel that signalled twice would push it above three.
    EXPECT_EQ(landings, 3);
}

TEST_F(BonusReelTest, ATripleCelebratesInPlaceOfItsSymbolsAndThenShowsThemAgain) {
    // Waits a fixed time and not until idle, because the celebration has to be caught while it is
    // still running.
    Play("next-bonus-spin Girl1 Girl1 Girl1 \n tap spinButton \n wait 2.2");
    for (const int reel : {1, 2, 3}) {
        EXPECT_EQ(Get("visible BonusSlotMachineWindow/reel" + std::to_string(reel) + "/win"), "1") << reel;
        EXPECT_EQ(PayLinePicture(reel), "hidden") << reel;
    }
    Play("until idle \n wait 1");
    // Stops the test if another window has opened on top or the machine has closed, since the
    // checks below read the machine's own nodes.
    ASSERT_EQ(Get("windows"), "BonusSlotMachineWindow");
    for (const int reel : {1, 2, 3}) {
        EXPECT_EQ(Get("visible BonusSlotMachineWindow/reel" + std::to_string(reel) + "/win"), "0") << reel;
        EXPECT_EQ(PayLinePicture(reel), "events/bonus/symbols/sunhat") << reel;
    }
}

}  // namespace
}  // namespace hollyfen
