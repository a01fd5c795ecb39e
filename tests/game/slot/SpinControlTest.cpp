/*
 * Checks SpinControl, the state behind a spin button, against tables of starting states: what a
 * press does, when another spin follows, and when auto-spin pauses or stops. Make builds each
 * state through the control's own calls, so a row meets the same rules as a caller. Rows name the
 * flags they set, and the others stay false.
 */
#include <gtest/gtest.h>

#include "game/common/SpinControl.h"

namespace hollyfen {
namespace {

using enum SpinControl::PressOutcome;

struct State {
    bool autoSpin = false;
    bool paused = false;
    bool pressed = false;
    bool blocked = false;
    bool spinBlocked = false;
};

// The pause comes last: SetPaused takes effect only while auto-spin is on, and Press lifts a
// pause, so an earlier call would be lost.
SpinControl Make(const State& state) {
    SpinControl control;
    control.SetBlocked(state.blocked);
    control.SetSpinBlocked(state.spinBlocked);
    if (state.autoSpin) {
        control.StartAutoSpin();
    }
    if (state.pressed) {
        control.Press();
    }
    control.SetPaused(state.paused);
    return control;
}

TEST(SpinControlTest, APressSpinsOnlyWhenNothingHoldsIt) {
    struct Row {
        State state;
        SpinControl::PressOutcome outcome;
    };
    // A full block wins over a spin block: with both set, the press is Ignored and not Held.
    const Row rows[] = {
        {{}, Spins},
        {{.autoSpin = true, .paused = true}, Spins},
        {{.spinBlocked = true}, Held},
        {{.autoSpin = true, .spinBlocked = true}, Held},
        {{.blocked = true}, Ignored},
        {{.blocked = true, .spinBlocked = true}, Ignored},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Make(row.state).OnPress(), row.outcome)
            << row.state.autoSpin << row.state.blocked << row.state.spinBlocked;
    }

    SpinControl paused = Make({.autoSpin = true, .paused = true});
    paused.Press();
    EXPECT_TRUE(paused.IsPressed());
    EXPECT_FALSE(paused.IsPaused()) << "a press goes on with a paused auto-spin";
}

TEST(SpinControlTest, TheMachineSpinsAgainOnAutoSpinThatNoFeatureHoldsOrOnAPressStillHeld) {
    struct Row {
        State state;
        bool featureStarted;
        bool spinsAgain;
    };
    // Running auto-spin goes on even when a feature has started, but a held press does not. Paused
    // auto-spin counts as off, so the last row spins again by its press alone.
    const Row rows[] = {
        {{}, false, false},
        {{.autoSpin = true}, false, true},
        {{.autoSpin = true}, true, true},
        {{.autoSpin = true, .paused = true}, true, false},
        {{.autoSpin = true, .paused = true}, false, false},
        {{.pressed = true}, false, true},
        {{.pressed = true}, true, false},
        {{.autoSpin = true, .paused = true, .pressed = true}, false, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Make(row.state).SpinsAgain(row.featureStarted), row.spinsAgain)
            << row.state.autoSpin << row.state.paused << row.state.pressed << row.featureStarted;
    }
}

TEST(SpinControlTest, OnlyAutoSpinPausesOrStops) {
    SpinControl control;
    EXPECT_FALSE(control.SetPaused(true));
    EXPECT_FALSE(control.IsPaused());
    EXPECT_FALSE(control.StopAutoSpin());

    EXPECT_FALSE(SpinControl::StartsAutoSpin(0)) << "a hold with no energy left turns nothing on";
    EXPECT_TRUE(SpinControl::StartsAutoSpin(1));
    control.StartAutoSpin();
    EXPECT_TRUE(control.SetPaused(true));
    EXPECT_TRUE(control.IsPaused());
    // Auto-spin can be stopped while it is paused.
    EXPECT_TRUE(control.StopAutoSpin());
    EXPECT_FALSE(control.AutoSpin());

    control.Press();
    control.Release();
    EXPECT_FALSE(control.IsPressed());
}

}  // namespace
}  // namespace hollyfen
