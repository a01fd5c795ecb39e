#include <string>

#include <fmt/core.h>

#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

using QuizLayoutTest = GameTest;

TEST_F(QuizLayoutTest, TheQuizStandsClearOfTheMainScreensHostessAndHidesWhatIsBehindItsWindows) {
    Launch();
    Play(
        "set data tEvent_Vip1 true \n set data tEvent_SecretRoomRework true \n"
        "set config PartyForThreeConfig offers [] \n set data MaxLocationIndex 1 \n set data CurrentLocationIndex 1 \n"
        "relaunch \n until open TrueFalseChestWindow \n wait 1");
    // The host of the entry stands where the hostess does; the dim leaves only her to be seen.
    EXPECT_GE(Screen::RequireVisible("TrueFalseChestWindow/backdrop").Alpha(), 0.85F);

    Play("tap TrueFalseChestWindow/CloseButton \n until closed TrueFalseChestWindow \n until tappable trueFalseButton");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 1", size));
        const Rect button = VisibleRect("trueFalseButton");
        EXPECT_TRUE(IsInside(button, ScreenRect()));
        EXPECT_TRUE(IsApart(button, VisibleRect("hostess"))) << "the quiz's button lies on the hostess";
        for (const char* other : {"SpinButton", "betButton", "secretRoomButton", "vipButton", "toLocation"}) {
            if (!Screen::FindVisible(other).empty()) {
                EXPECT_TRUE(IsApart(button, VisibleRect(other))) << other;
            }
        }
    }

    // A step reached: the window that shows its pay covers the question below it whole, as even a slight see-through
    // leaves the cream card and its words readable.
    Play(
        "set TrueFalseCurrency 8 \n next-spin TrueOrFalse TrueOrFalse TrueOrFalse \n tap SpinButton \n"
        "until open TrueFalseWindow \n until tappable TrueFalseWindow/yes \n answer right \n"
        "until open TrueFalseProgressRewardWindow \n wait 1.5");
    EXPECT_GE(Screen::RequireVisible("TrueFalseProgressRewardWindow/dim").Alpha(), 1.0F);
}

TEST_F(QuizLayoutTest, TheHostStandsWhollyOnTheScreenBesideTheQuestion) {
    Launch();
    Play(
        "set data tEvent_Vip1 true \n set data tEvent_SecretRoomRework true \n"
        "set config PartyForThreeConfig offers [] \n set data MaxLocationIndex 1 \n set data CurrentLocationIndex 1 \n"
        "relaunch \n until open TrueFalseChestWindow \n tap TrueFalseChestWindow/CloseButton \n"
        "until closed TrueFalseChestWindow \n until tappable trueFalseButton \n"
        "next-spin TrueOrFalse TrueOrFalse TrueOrFalse \n tap SpinButton \n until open TrueFalseWindow \n"
        "until tappable TrueFalseWindow/yes");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        // From her hair to her shoes.
        const Rect host = DrawnRect("TrueFalseWindow/girl/SetGirlClothes");
        EXPECT_TRUE(IsInside(host, ScreenRect()));
        EXPECT_TRUE(IsApart(host, VisibleRect("TrueFalseWindow/question")));
    }
}

}  // namespace
}  // namespace hollyfen
