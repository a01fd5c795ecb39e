/*
 * Checks how a slot line is drawn, what a finished line means and which bets an energy amount
 * opens. The draws take queued numbers from the fixture's random source where the exact line
 * matters, and run unqueued where only the set of symbols does. The outcome and bet tests need no
 * fixture, as their answers depend on the arguments alone.
 */
#include <set>

#include "game/common/SpinOutcome.h"
#include "game/slot/BetTiers.h"
#include "game/slot/SpinResultProvider.h"
#include "support/core/CoreTest.h"

namespace hollyfen {
namespace {

using enum SlotMachineItem;
using SpinDrawTest = CoreTest;

/// No seasonal feature runs; the key never lands.
const SlotFeatures NoFeature{.off = {Key, Event, Tournament, Halloween, TrueOrFalse}};
/// Every feature runs, and the masquerade's symbol stands in for the raid's.
const SlotFeatures EveryFeature{.off = {Key, Raid}};

TEST_F(SpinDrawTest, TheRollSelectsByRangesWithoutTheExcludedTriples) {
    const SpinResultWeights weights{{{Money, 0}, {Key, 50}, {Wallet, 2}, {Event, 50}, {Energy, 0}}, 3, 4};
    const std::vector<std::pair<int, SlotLine>> cases{
        {0, {Money, Money, Money}}, {1, {Wallet, Wallet, Wallet}}, {2, {Wallet, Wallet, Wallet}}};
    for (const auto& [roll, line] : cases) {
        random.QueueInts({roll});
        EXPECT_EQ(DrawSpin(weights, NoFeature), line) << roll;
    }

    // After the roll, the numbers index the running symbols, and a drawn symbol leaves the list:
    // the first 2 is Raid, the second 2 is Jackpot.
    random.QueueInts({5, 2, 2});
    EXPECT_EQ(DrawSpin(weights, NoFeature), (SlotLine{Raid, Raid, Jackpot}));
    random.QueueInts({6, 5, 0, 0});
    EXPECT_EQ(DrawSpin(weights, NoFeature), (SlotLine{Energy, Money, Wallet}));
    const SlotLine withoutWeights = DrawSpin({}, NoFeature);
    EXPECT_EQ(CountOf(withoutWeights, withoutWeights[0]), 2);
}

TEST_F(SpinDrawTest, OnlyRunningFeaturesShowTheirSymbols) {
    const auto seenWith = [](const SlotFeatures& features) {
        std::set<SlotMachineItem> seen;
        for (int spin = 0; spin < 300; ++spin) {
            const SlotLine line = DrawSpin({{}, 1, 3}, features);
            seen.insert(line.begin(), line.end());
        }
        return seen;
    };
    // The set sorts by enum value, so the expected symbols must follow the order of the enum.
    EXPECT_THAT(seenWith(NoFeature), testing::ElementsAre(Money, Wallet, Raid, Jackpot, Dressing, Energy));
    EXPECT_THAT(seenWith(EveryFeature), testing::ElementsAre(Money, Wallet, Jackpot, Dressing, Energy, Event,
                                                             Tournament, Halloween, TrueOrFalse));
}

TEST(SpinOutcomeTest, SortsLinesIntoCoinsFeaturesAndNothing) {
    struct Case {
        SlotLine line;
        bool eventRuns;
        bool noReward;
        std::optional<SlotMachineItem> feature;
    };
    // The two answers are independent: three Tournaments pay no reward yet start a feature. A
    // single Event is enough while the event runs; otherwise it takes three.
    const std::vector<Case> cases{
        {{Money, Money, Money}, true, false, {}}, {{Raid, Raid, Jackpot}, true, true, {}},
        {{Raid, Raid, Raid}, true, false, Raid},  {{Tournament, Tournament, Tournament}, true, true, Tournament},
        {{Key, Key, Key}, true, false, {}},       {{Money, Event, Raid}, true, false, Event},
        {{Event, Event, Raid}, false, true, {}},  {{Event, Event, Event}, false, false, Event},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(testing::PrintToString(entry.line));
        EXPECT_EQ(IsNoReward(entry.line), entry.noReward);
        EXPECT_EQ(FeatureOf(entry.line, entry.eventRuns), entry.feature);
    }
}

TEST(BetTiersTest, EachThresholdOpensOneMoreBet) {
    const std::vector<std::pair<BigInteger, int>> highestBets{
        {-3, 3}, {49, 3}, {50, 5}, {70, 7}, {249, 10}, {250, 25}, {BigInteger::Pow(10, 12), 50}};
    for (const auto& [energy, bet] : highestBets) {
        EXPECT_EQ(BetTiers::BetsOf(BetTiers::ReachedWith(energy)).back(), bet) << energy;
    }
    // The next bet wraps from the last, 50, to 1. A bet that the tier lacks, such as 25 at tier 0,
    // comes back unchanged.
    EXPECT_EQ(BetTiers::NextBet(BetTiers::BetsOf(50), 3), 5);
    EXPECT_EQ(BetTiers::NextBet(BetTiers::BetsOf(500), 50), 1);
    EXPECT_EQ(BetTiers::NextBet(BetTiers::BetsOf(0), 25), 25);
}

}  // namespace
}  // namespace hollyfen
