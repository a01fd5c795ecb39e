/*
 * Plays the real game through short scripts and then measures where things were drawn, so the
 * checks are about rectangles and not pixels or numbers. The tests that walk LayoutSizes set a
 * size, wait half a second for the layout to settle, and then read rectangles afresh, since those
 * read before a resize no longer hold. Text is measured by its letters through VisibleTextRect
 * where a label's box could be larger than the words in it. IsInside and IsApart carry the
 * verdicts, and SCOPED_TRACE puts the size into a failure's message.
 */
#include <string>

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"
#include "support/game/LayoutChecks.h"

namespace hollyfen {
namespace {

/// The secret room after its tour, entered with keys enough.
class SecretRoomLayoutTest : public GameTest {
public:
    void SetUp() override {
        Launch();
        // The order matters: the tour's flag and the restart come first, then the keys that the
        // door asks for, and the last tap on dim leads into the room. The tests start with the
        // room already open, so a script of theirs can tap its buttons at once.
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
        // The negative expansion shrinks the panel by the rim, so a caption that touches the gold
        // fails even though it is still inside the panel.
        const Rect inner = VisibleRect("SecretRoomView/bottom").Expanded({-Rim, -Rim});
        const Rect free = VisibleTextRect("freeCaption");
        const Rect paid = VisibleTextRect("paidCaption");
        EXPECT_TRUE(IsInside(free, inner));
        EXPECT_TRUE(IsInside(paid, inner));
        EXPECT_TRUE(IsApart(free, paid));
    }
}

TEST_F(SecretRoomLayoutTest, TheDossiersTabsStandInTheRoomsOrderAndItsProfileFitsItsCard) {
    // The window is opened once, before the loop, and stays open while the sizes change, so the
    // test also covers a dossier that is resized while it is up.
    Play("tap dossier \n until open DossierWindow \n wait 1");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        // The coach, the principal and the nurse, as they stand in the room.
        EXPECT_LT(VisibleRect("tab3").max.x, VisibleRect("tab2").min.x);
        // With tab3 left of tab2 and tab2 left of tab1, the whole order follows, so tab3 and tab1
        // need no check of their own.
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

TEST_F(SecretRoomLayoutTest, HerGreetingTurnsToTheLanguageChosenWhileItIsUp) {
    std::string speaker;
    for (int bubble = 1; bubble <= 3; ++bubble) {
        // The test does not assume which teacher greets: it asks all three bubbles and keeps the
        // one that shows. Without the assertion below, an empty name would go into the text
        // queries.
        if (Get(fmt::format("visible bubble{}", bubble)) == "1") {
            speaker = fmt::format("bubble{}", bubble);
        }
    }
    ASSERT_FALSE(speaker.empty());
    const std::string english = Get("text " + speaker);
    Play("language es \n wait 0.5");
    const std::string spanish = Get("text " + speaker);
    EXPECT_NE(spanish, english);
    Play("language en \n wait 0.5");
    // Returning to the very same English words shows that the greeting was translated in place,
    // and not swapped for another line when the language changed.
    EXPECT_EQ(Get("text " + speaker), english);
}

TEST_F(SecretRoomLayoutTest, EachTeachersWordSitsBesideHerHeadClearOfTheBadgesTheCountersAndTheOthers) {
    Play("language es");
    // Fetched after the switch to Spanish, so that the bubbles are measured with the Spanish
    // words.
    const std::string longest = Translate("Bubbles/Comeback_6");
    const char* teachers[] = {"coach", "principal", "nurse"};
    for (int speaker = 1; speaker <= 3; ++speaker) {
        SCOPED_TRACE(speaker);
        for (int bubble = 1; bubble <= 3; ++bubble) {
            Node& node = *Stage::Current().Root().Find(fmt::format("bubble{}", bubble));
            // The bubbles are switched by hand instead of waiting for a teacher to speak, so each
            // of the three is measured alone and with the same text.
            node.SetActive(bubble == speaker);
            node.Find("label")->Require<Label>().SetText(longest);
        }
        for (const char* size : LayoutSizes) {
            SCOPED_TRACE(size);
            Play(fmt::format("size {} \n wait 0.5", size));
            const Rect word = VisibleRect(fmt::format("bubble{}", speaker));
            EXPECT_TRUE(IsInside(word, ScreenRect()));
            EXPECT_TRUE(IsApart(word, VisibleRect("SecretRoomView/balance")));
            for (const char* teacher : teachers) {
                EXPECT_TRUE(IsApart(word, VisibleRect(fmt::format("{}/level", teacher)))) << teacher;
            }
            // Neither the speaker's head nor another's lies under her word: a head is the figure's top seventh.
            for (const char* teacher : teachers) {
                const Rect figure = VisibleRect(fmt::format("{}/figure", teacher));
                // The head is taken as the middle half of the figure's width, and y grows upwards.
                // A figure 280 wide and 700 high with its corner at 0, 0 has its head from x 70 to
                // 210 and from y 600 to 700.
                const Rect head{{figure.min.x + (figure.Width() / 4.0F), figure.max.y - (figure.Height() / 7.0F)},
                                {figure.max.x - (figure.Width() / 4.0F), figure.max.y}};
                EXPECT_TRUE(IsApart(word, head)) << teacher;
            }
        }
    }
}

/// The gold star medallion at the top of the arch behind the Principal, as the room's picture places it: its centre a
/// sixth of the way down and in the middle, its radius within 60 of the picture's 1440 rows.
Rect Medallion(const Rect& picture) {
    // The box follows the picture's drawn height. A picture drawn 720 high has a scale of 0.5, so
    // the centre lies 123.5 below its top and the box reaches 30 to either side.
    const float scale = picture.Height() / 1440.0F;
    const Vec2 centre{(picture.min.x + picture.max.x) / 2.0F, picture.max.y - (247.0F * scale)};
    return {centre - Vec2::All(60.0F * scale), centre + Vec2::All(60.0F * scale)};
}

TEST_F(SecretRoomLayoutTest, ThePrincipalsBonusAndSessionTimerLeaveTheStarAtopTheArchInSight) {
    // The level bought with the crystals comes first, because a teacher at level 0 has no buff
    // text. The free session then brings up the timer, so all three badges are there to be
    // measured.
    Play(
        "tap principal/pick \n set Crystals 200 \n tap levelUp \n wait 1 \n until tappable dossier \n"
        "tap principal/pick \n tap free \n wait 2");
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect star = Medallion(DrawnRect("SecretRoomView/picture"));
        // A star pushed off the screen would be apart from the badges without proving anything, so
        // it has to be in sight first.
        EXPECT_TRUE(IsInside(star, ScreenRect()));
        for (const char* badge : {"principal/level", "principal/buff", "principal/timer"}) {
            EXPECT_TRUE(IsApart(VisibleRect(badge), star)) << badge;
        }
    }
}

// Stands apart from the fixture above because its test needs another day and another window, and
// so launches the game itself.
class TeachersWheelLayoutTest : public GameTest {};

/// The teachers' day's wheel on the first afternoon of its weekend, with tickets for two spins.
TEST_F(TeachersWheelLayoutTest, ThePriceRidesInsideTheSpinButtonAndNoSectorLiesUnderThePointer) {
    Launch();
    // Four days and three hours, 99 hours or 356400 seconds, by which the restart moves the clock
    // on.
    constexpr int FridayAfternoon = ((4 * 24) + 3) * 3600;
    Play(fmt::format(
        "set data tEvent_SecretRoomRework true \n set data tEvent_TeachersDay true \n relaunch +{} \n wait 2 \n"
        "set TeachersDayCoins 20 \n open TeachersDayWindow \n wait 2",
        FridayAfternoon));
    for (const char* size : LayoutSizes) {
        SCOPED_TRACE(size);
        Play(fmt::format("size {} \n wait 0.5", size));
        const Rect spin = VisibleRect("TeachersDayWindow/spin");
        const Rect price = VisibleRect("spinPrice");
        EXPECT_TRUE(IsInside(price, spin));
        EXPECT_TRUE(IsApart(price, VisibleTextRect("spin/label")));
        const Rect pointer = VisibleRect("TeachersDayWindow/pointer");
        const auto items = Screen::FindVisible("TeachersWheelItemView/item");
        // The count guards the loop below, which would pass without checking anything if no sector
        // were found.
        EXPECT_EQ(items.size(), 8U);
        for (const Node* item : items) {
            EXPECT_TRUE(IsApart(item->WorldRect(), pointer));
        }
    }
}

}  // namespace
}  // namespace hollyfen
