/*
 * Checks that whole bars of gold leave the wallet as soon as a payout is taken, while their coins
 * arrive later through OwedRewards. The first test pays one jackpot directly and the remainder as
 * leftovers; the second resumes from a stored record after reloading the storage.
 */
#include "game/common/SaveSignals.h"
#include "game/common/SlotSignals.h"
#include "game/slot/GoldJackpot.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;

using GoldJackpotTest = ProgressTest;

TEST_F(GoldJackpotTest, EachFullBarIsTakenAtOnceAndOwedUntilItsOverlayCreditsIt) {
    struct Case {
        int gold;
        std::size_t jackpots;
        int goldLeft;
    };
    const auto& starts = Listen<CollectJackpotSignal>();
    const auto& saves = Listen<SaveGameSignal>();
    // With ten gold to a bar, 23 gold gives two jackpots and leaves 3, while 9 gives none.
    for (const Case test : {Case{9, 0, 9}, Case{10, 1, 0}, Case{23, 2, 3}}) {
        SCOPED_TRACE(test.gold);
        wallet.SetCurrency(Gold, test.gold);
        wallet.SetCurrency(Money, 0);
        const GoldJackpotPayout payout = TakeGoldJackpots(10, 5000);
        EXPECT_EQ(payout.jackpots.size(), test.jackpots);
        EXPECT_EQ(Balance(Gold), test.goldLeft);
        EXPECT_EQ(Balance(Money), 0) << "credited by the overlays";
        if (payout.jackpots.empty()) {
            continue;
        }
        // The first overlay credits its jackpot; the game ends during the second.
        OwedRewards::Pay(payout.jackpots.front());
        EXPECT_EQ(Balance(Money), 5000);
        OwedRewards::PayLeftovers();
        // The repeated call must add nothing: 23 gold ends at 10000 coins.
        OwedRewards::PayLeftovers();
        EXPECT_EQ(Balance(Money), BigInteger(5000) * static_cast<int>(test.jackpots));
    }
    // Only the cases 10 and 23 fill a bar, and each signals once, however many jackpots it takes.
    EXPECT_EQ(starts.size(), 2U);
    EXPECT_EQ(saves.size(), 2U);
}

TEST_F(GoldJackpotTest, APayoutThatAnOlderVersionLeftUnfinishedIsFinishedOnce) {
    wallet.SetCurrency(Gold, 23);
    storage.PutData(GoldJackpotRecord::RestoreJackpotRewardKey, GoldJackpotRecord{true, {5000, 3}});
    ReloadStorage();
    FinishInterruptedGoldJackpot();
    FinishInterruptedGoldJackpot();
    EXPECT_EQ(Balance(Gold), 3);
    EXPECT_EQ(Balance(Money), 5000);
    EXPECT_FALSE(storage.TryGetData<GoldJackpotRecord>(GoldJackpotRecord::RestoreJackpotRewardKey)->interrupted);
}

}  // namespace
}  // namespace hollyfen
