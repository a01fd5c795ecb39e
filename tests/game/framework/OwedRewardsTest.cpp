/*
 * Checks a ledger of rewards: a debt is noted, then paid or struck off by its ID, and whatever
 * remains is settled in one sweep, even after the storage is reloaded.
 */
#include "game/framework/OwedRewards.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;
using OwedRewardsTest = ProgressTest;

TEST_F(OwedRewardsTest, ADebtIsSettledOnce) {
    const auto paid = OwedRewards::Note(OwedReward::Currency(Energy, 5));
    const auto struck = OwedRewards::Note(OwedReward::Currency(Energy, 100));
    OwedRewards::Pay(paid);
    // A second payment and an empty ID both do nothing. With the 100 struck off, the final balance
    // is just the 5.
    OwedRewards::Pay(paid);
    OwedRewards::Pay({});
    EXPECT_TRUE(OwedRewards::StrikeOff(struck));
    EXPECT_FALSE(OwedRewards::StrikeOff(struck));
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(Energy), 5);
}

TEST_F(OwedRewardsTest, WhatIsLeftSurvivesTheSaveAndIsPaidWithoutWindows) {
    UnlockCollection();
    // The amount is beyond 64 bits, so it shows that saving keeps big numbers whole.
    const BigInteger fortune = BigInteger::Pow(10, 25);
    for (const OwedReward& reward : {OwedReward{"Ponies", 1, 1}, OwedReward::Currency(Money, fortune),
                                     OwedReward::Photo(1201), OwedReward::Chest(3, 100)}) {
        std::ignore = OwedRewards::Note(reward);
    }
    ReloadStorage();
    OwedRewards::PayLeftovers();
    // The repeated sweep pays nothing more. The unknown "Ponies" gives a single error over both
    // sweeps and does not hold up the other rewards.
    OwedRewards::PayLeftovers();

    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Balance(Money), fortune);
    EXPECT_TRUE(photos.IsPhotoUnlocked(1201));
    EXPECT_EQ(Balance(Energy), 3 * collection.GetUnlockReward(1)->front().Amount())
        << "the first location's three sets";
    EXPECT_FALSE(windows.IsOpenAnyWindow());
}

}  // namespace
}  // namespace hollyfen
