/*
 * Checks which star counts lead to the store, and follows the energy balance through owing,
 * paying, taking back and paying leftovers to see that one rating pays once.
 */
#include "game/startup/RateUsReward.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;
using RateUsRewardTest = ProgressTest;

TEST_F(RateUsRewardTest, FourStarsOrMoreLeadToTheStore) {
    const std::pair<std::size_t, bool> rows[] = {{1, false}, {2, false}, {3, false}, {4, true}, {5, true}};
    for (const auto& [stars, store] : rows) {
        EXPECT_EQ(RateUsReward::LeadsToStore(stars), store) << stars;
    }
}

TEST_F(RateUsRewardTest, TheEnergyIsPaidOnceWhateverTheTripToTheStore) {
    wallet.SetCurrency(Energy, 5);
    const auto leaving = RateUsReward::Owe();
    OwedRewards::Pay(leaving);
    EXPECT_EQ(Balance(Energy), 15) << "paid on leaving, so that the save made on pausing holds it";

    const auto back = RateUsReward::OweAgainAfterStore();
    // Owing again takes the ten back out, 15 to 5, so paying both handles below brings one payment
    // and not two.
    EXPECT_EQ(Balance(Energy), 5);
    OwedRewards::Pay(back);
    OwedRewards::Pay(leaving);
    EXPECT_EQ(Balance(Energy), 15);

    // A game closed before the overlay played pays it at the next start.
    const auto unseen = RateUsReward::Owe();
    EXPECT_EQ(Balance(Energy), 15);
    // Settles the unseen reward, 15 to 25, so the late Pay(unseen) adds nothing.
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(Energy), 25);
    OwedRewards::Pay(unseen);
    EXPECT_EQ(Balance(Energy), 25);
}

}  // namespace
}  // namespace hollyfen
