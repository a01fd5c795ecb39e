/*
 * Checks two rules that rest on saved values: the bet tier, which holds while energy falls and
 * closes when it runs out, and the time of the last video, kept separately for money and for
 * energy. Each tier step starts from what the step before it left in storage, so the order of the
 * steps matters.
 */
#include "core/time/Clock.h"
#include "game/slot/BetTiers.h"
#include "game/slot/WatchLadder.h"
#include "support/game/RulesTest.h"

namespace hollyfen {
namespace {

using BetTierRulesTest = RulesTest;

TEST_F(BetTierRulesTest, ATierStaysOpenUntilTheEnergyRunsOut) {
    struct Case {
        int energy;
        int tier;
        bool rose;
    };
    // In turn: a tier opens, holds while the energy falls, a higher one opens, and all close at none.
    const Case steps[] = {{10, 0, false}, {60, 50, true}, {20, 50, false}, {120, 100, true},
                          {0, 0, false},  {30, 0, false}, {70, 70, true}};
    // Energy 20 keeps open the tier of 50 that 60 had opened. After the fall to zero, 30 opens
    // nothing and 70 opens a tier of 70.
    for (const Case& step : steps) {
        SCOPED_TRACE(step.energy);
        const BetTiers::KeptTier kept = BetTiers::KeepOpenTier(step.energy);
        EXPECT_EQ(kept.tier, step.tier);
        EXPECT_EQ(kept.rose, step.rose);
        EXPECT_EQ(storage.TryGetData<int>(BetTiers::SavedMaxEnergyKey), step.tier);
        EXPECT_EQ(BetTiers::OpenTier(), step.tier);
    }
}

TEST_F(BetTierRulesTest, EachOutOfWindowKeepsTheTimeOfItsOwnLastVideo) {
    WatchLadder::NoteOutOfCurrencyVideo(VideoCooldownObjectType::Money);
    EXPECT_EQ(storage.TryGetData<DateTime>(WatchLadder::OutOfMoneyDateKey), Clock::Now());
    EXPECT_FALSE(storage.Contains(WatchLadder::OutOfEnergyDateKey));
    clock.Advance(1h);
    WatchLadder::NoteOutOfCurrencyVideo(VideoCooldownObjectType::Energy);
    EXPECT_EQ(storage.TryGetData<DateTime>(WatchLadder::OutOfEnergyDateKey), Clock::Now());
    EXPECT_EQ(storage.TryGetData<DateTime>(WatchLadder::OutOfMoneyDateKey), Clock::Now() - TimeSpan(1h));
}

}  // namespace
}  // namespace hollyfen
