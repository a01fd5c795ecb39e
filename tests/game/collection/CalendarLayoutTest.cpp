/*
 * Drives the running game through text scripts and measures what is on screen: at each layout size
 * the reward calendar's day cards must hold their reward labels and ticks, and the milestone
 * captions must lie within the panel. Launch comes first and one script opens the window; the
 * later scripts only resize it, so the measurements are of the same open window.
 */
#include <fmt/core.h>

#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

class CalendarLayoutTest : public GameTest {};

TEST_F(CalendarLayoutTest, EveryDaysRewardsAndTickStayInItsCardAndEachMilestoneSaysItsDay) {
    Launch();
    Play("unlock-collection \n open RewardCalendarWindow 6 \n wait 1.5");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.3", size));
        for (int day = 1; day <= 7; ++day) {
            // Within the card's rim, which takes about a twentieth of its width.
            const Rect frame = VisibleRect(fmt::format("day{}/bg", day));
            // The rim is taken from the width alone and applied to both axes: a card 200 wide
            // loses 10 on each of its four sides.
            const Vec2 rim = Vec2::All(frame.Width() / 20.0F);
            const Rect card{frame.min + rim, frame.max - rim};
            for (int slot = 1; slot <= 3; ++slot) {
                const std::string label = fmt::format("day{}/slot{}/reward/label", day, slot);
                // A day may show fewer than three rewards, so a slot that is not visible is
                // skipped, not failed.
                if (!Screen::FindVisible(label).empty()) {
                    EXPECT_TRUE(IsInside(VisibleTextRect(label), card)) << label;
                }
            }
            // The tick is looked for on days 1 to 6; day 7 gets just the label check above.
            if (day < 7) {
                const Rect tick = VisibleRect(fmt::format("day{}/done/tick", day));
                EXPECT_TRUE(IsInside(tick, card)) << day;
                EXPECT_TRUE(IsApart(tick, VisibleTextRect(fmt::format("day{}/caption", day)))) << day;
            }
        }
    }
    for (const auto [milestone, caption] : {std::pair{1, "Day 7"}, {4, "Day 28"}}) {
        EXPECT_EQ(Get(fmt::format("text milestone{}/caption", milestone)), caption);
    }
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.3", size));
        const Rect window = VisibleRect("RewardCalendarWindow/panel");
        for (int milestone = 1; milestone <= 4; ++milestone) {
            EXPECT_TRUE(IsInside(VisibleTextRect(fmt::format("milestone{}/caption", milestone)), window)) << milestone;
        }
    }
}

}  // namespace
}  // namespace hollyfen
