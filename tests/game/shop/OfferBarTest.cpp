/*
 * Runs the whole game frame by frame on a clock set by hand, and checks which offer buttons the
 * bar shows. Two tests put the clock next to a party's end or before its start, so that the change
 * has to come in one known frame. The last follows a starter pack's start date, which moves with
 * the clock.
 */
#include <gtest/gtest.h>

#include "core/time/Clock.h"
#include "game/framework/GameManagerReference.h"
#include "game/shop/WeeklyOfferManager.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class OfferBarTest : public GameTest {
protected:
    static bool Shown(std::string_view button) { return !Screen::FindVisible(std::string(button)).empty(); }
};

TEST_F(OfferBarTest, APartyOfferLeavesTheBarAndTheNextComesInTheFrameItsDayEnds) {
    Launch();
    Play("unlock-collection \n wait 1");
    ASSERT_TRUE(Shown("start_of_studies"));
    ASSERT_FALSE(Shown("waterfall_of_passion"));

    // The first party runs from five in the morning, the launch's, to five the next.
    const DateTime end(2026, 3, 3, 5, 0, 0);
    ManualClock& clock = session.GetClock();
    const DateTime before = Clock::Now();
    session.Step();
    const TimeSpan frame = Clock::Now() - before;
    // A step moves the clock by one measured frame, so the next one ends a single tick before the
    // party does, and the one after crosses the end.
    clock.Set(end - frame - TimeSpan::FromTicks(1));
    session.Step();
    ASSERT_LT(Clock::Now(), end);
    EXPECT_TRUE(Shown("start_of_studies"));
    EXPECT_FALSE(Shown("waterfall_of_passion"));

    session.Step();
    ASSERT_GE(Clock::Now(), end);
    EXPECT_FALSE(Shown("start_of_studies"));
    EXPECT_TRUE(Shown("waterfall_of_passion"));
}

TEST_F(OfferBarTest, AClockSetBackBeforeTheRunningPartysStartTurnsTheBarInTheNextFrame) {
    Launch();
    Play("unlock-collection \n wait 1");
    ASSERT_TRUE(Shown("start_of_studies"));
    session.GetClock().Set(DateTime(2026, 3, 2, 4, 0, 0));
    session.Step();
    EXPECT_FALSE(Shown("start_of_studies"));
    EXPECT_TRUE(Shown("waterfall_of_passion"));
}

TEST_F(OfferBarTest, AnActivatedStarterPackTakesEveryFramesTimeAsItsStartAsTheSaveHoldsIt) {
    Launch();
    Play("until tappable SpinButton");
    // The starter pack must be the last offer in the list; a reference cast throws on another
    // type.
    auto& starter = dynamic_cast<StarterPackOffer&>(*GetManager<WeeklyOfferManager>().Offers().back());
    starter.activated = true;
    for (const char* play : {"wait 0.5", "clock +3600 \n wait 0.1", "wait 3"}) {
        Play(play);
        EXPECT_EQ(starter.dateStart, Clock::Now()) << play;
    }
}

}  // namespace
}  // namespace hollyfen
