/*
 * Tests the countdown that writes the time left into a label, first the formatting alone and then
 * the component running frame by frame. A countdown is bound to an end time or to a function
 * giving what is left; binding writes the text at once, and later frames refresh it. The callback
 * at zero runs once for each binding, whatever the clock does afterwards. Pattern and wording
 * shape the text and are set before binding in these tests.
 */
#include "engine/ui/Label.h"
#include "game/common/ui/Countdown.h"
#include "game/framework/format/FormatExtensions.h"
#include "platform/translation/Translation.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

// Parts of a second are dropped, so 999 ms reads as zero, and so does anything below zero. The
// plain pattern leaves whole days out, which turns 25 hours into "01:00:00"; the total hours
// pattern keeps them and shows 48 hours as "48:00:00". With "d", 71 hours are two whole days.
TEST(CountdownFormatTest, AWaitReadsInTheGamesOneFormAndNeverBelowNothing) {
    const struct {
        TimeSpan left;
        std::string_view pattern;
        std::string_view shown;
    } cases[] = {
        {TimeSpan::FromSeconds(7 * 3600 + 59 * 60 + 30), CountdownPattern, "07:59:30"},
        {TimeSpan::FromHours(25), CountdownPattern, "01:00:00"},
        {TimeSpan::Zero(), CountdownPattern, "00:00:00"},
        {TimeSpan::FromSeconds(-5), CountdownPattern, "00:00:00"},
        {TimeSpan::FromMilliseconds(999), CountdownPattern, "00:00:00"},
        {TimeSpan::FromSeconds(4 * 60 + 59), ShortCountdownPattern, "04:59"},
        {TimeSpan::FromSeconds(-61), ShortCountdownPattern, "00:00"},
        {TimeSpan::FromHours(48), TotalHoursCountdownPattern, "48:00:00"},
        {TimeSpan::FromMilliseconds(((47 * 60 + 59) * 60 + 59) * 1000 + 900), TotalHoursCountdownPattern, "47:59:59"},
        {TimeSpan::FromSeconds(9), TotalHoursCountdownPattern, "00:00:09"},
        {TimeSpan::FromSeconds(-3600), TotalHoursCountdownPattern, "00:00:00"},
        {TimeSpan::FromHours(71), "d", "2"},
    };
    for (const auto& [left, pattern, shown] : cases) {
        EXPECT_EQ(FormatCountdown(left, pattern), shown) << left;
    }
}

class CountdownTest : public ViewTest {
public:
    // Declared before the countdown, since members are initialised in this order and the countdown
    // is attached to this label.
    Label& label = Show(R"(<Label/>)").Require<Label>();
    Countdown& countdown = Countdown::On(label);
    int zeros = 0;
    Action CountZero() {
        return [this] { ++zeros; };
    }
};

TEST_F(CountdownTest, ACountdownShowsWhatIsLeftAndCallsBackOnceWhateverTheClockDoes) {
    // Asking again for the same label gives the countdown it already has, so two of them never
    // write to one label.
    EXPECT_EQ(&Countdown::On(label), &countdown);
    countdown.CountTo(Clock::Now() + TimeSpan::FromSeconds(3), CountZero());
    EXPECT_EQ(label.Text(), "00:00:03");
    // Half of the three seconds is gone; the 1.5 s left are cut to 1, not rounded up to 2.
    Advance(1.5s);
    EXPECT_EQ(label.Text(), "00:00:01");
    Advance(1.6s);
    EXPECT_EQ(label.Text(), "00:00:00");
    EXPECT_EQ(zeros, 1);

    // Set back, the clock shows time left again, but the wait was over once and stays so.
    clock.Advance(-TimeSpan::FromMinutes(10));
    StepFrames(2);
    EXPECT_EQ(label.Text(), "00:09:59");
    clock.Advance(TimeSpan::FromHours(2));
    // The end is passed a second time, in the same binding, and the callback stays quiet.
    StepFrames(2);
    EXPECT_EQ(zeros, 1);
    EXPECT_EQ(label.Text(), "00:00:00");
}

TEST_F(CountdownTest, AWaitThatEndedWhileTheGameWasClosedCallsBackOnceAtOnce) {
    const DateTime storedEnd = Clock::Now() - TimeSpan::FromHours(1);
    // The callback runs inside CountTo, before a single frame has passed, and the frames that
    // follow do not repeat it.
    countdown.CountTo(storedEnd, CountZero());
    EXPECT_EQ(zeros, 1);
    EXPECT_EQ(label.Text(), "00:00:00");
    StepFrames(3);
    EXPECT_EQ(zeros, 1);
}

TEST_F(CountdownTest, AJumpOfTheClockPastTheEndCallsBackOnceAndRebindingArmsItAgain) {
    countdown.CountTo(Clock::Now() + TimeSpan::FromHours(8), CountZero());
    // The clock alone jumps, far past the eight hours; the next frame notices it and calls back
    // once for the whole jump.
    clock.Advance(TimeSpan::FromDays(3));
    StepFrames(1);
    EXPECT_EQ(zeros, 1);

    // A callback that binds the next wait, as a cooldown that starts again does.
    countdown.CountTo(Clock::Now() + TimeSpan::FromSeconds(1), [this] {
        ++zeros;
        countdown.CountTo(Clock::Now() + TimeSpan::FromSeconds(2), CountZero());
    });
    Advance(1.1s);
    EXPECT_EQ(zeros, 2);
    // The second wait of 2 s began about 0.1 s ago, so 1.9 s are left and read as 1.
    EXPECT_EQ(label.Text(), "00:00:01");
    Advance(2.1s);
    EXPECT_EQ(zeros, 3);
}

TEST_F(CountdownTest, AFollowedSourceIsWordedInItsPatternAndStopEndsIt) {
    TimeSpan left = TimeSpan::FromSeconds(125);
    countdown.SetPattern(ShortCountdownPattern);
    countdown.SetWording([](const std::string& time) { return "+1 in " + time; });
    // The source is asked again as frames pass, so changing the variable changes the text. It is
    // captured by reference and has to outlive the countdown's use of it.
    countdown.Follow([&left] { return left; }, CountZero());
    EXPECT_EQ(label.Text(), "+1 in 02:05");
    left = TimeSpan::Zero();
    StepFrames(1);
    EXPECT_EQ(zeros, 1);
    // Time left rises from zero again. The text follows, but the callback has run for this binding
    // and is not called a second time.
    left = TimeSpan::FromSeconds(30);
    StepFrames(1);
    EXPECT_EQ(label.Text(), "+1 in 00:30");

    // After Stop the source is no longer asked: the label keeps "00:30" although 10 seconds are
    // left.
    countdown.Stop();
    left = TimeSpan::FromSeconds(10);
    StepFrames(1);
    EXPECT_EQ(label.Text(), "+1 in 00:30");
    EXPECT_EQ(zeros, 1);
}

// Out of sight a countdown is not updated, so the change of language itself must reword it, or it would show the old
// language for a frame when it comes back.
TEST_F(CountdownTest, AChangeOfLanguageRewordsTheCountdownAtOnceEvenOutOfSight) {
    countdown.SetPattern(ShortCountdownPattern);
    // The translation is looked up inside the wording, so running it again gives the text in the
    // new language.
    countdown.SetWording([](const std::string& time) { return Translate("Slot/EnergyTimer", 5, time); });
    countdown.Follow([] { return TimeSpan::FromSeconds(125); });
    EXPECT_EQ(label.Text(), "+5 in 02:05");
    label.GetNode().SetActive(false);
    // No frame is stepped between this and the check, so the change of language alone has to
    // rewrite the label.
    Translation::Current().SetLanguageCode("es");
    EXPECT_EQ(label.Text(), "+5 en 02:05");
}

}  // namespace
}  // namespace hollyfen
