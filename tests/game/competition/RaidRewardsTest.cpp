/*
 * Checks how a raid's prizes are drawn and paid. The tests queue the random numbers that
 * `GetRewards` will consume, so the order of a list matters: the opponent's money first, then the
 * draws for the three spots. `RaidPayout` is tested apart, with fixed prizes.
 */
#include "game/collection/vip/VipClubManager.h"
#include "game/competition/raid/RaidPayout.h"
#include "game/competition/raid/RaidRewardsProvider.h"
#include "game/events/HalloweenManager.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum RaidRewardType;
using testing::UnorderedElementsAre;

class RaidRewardsTest : public ProgressTest {
public:
    // A spot's first draw picks its kind by bands: 0 to 9 a chest, 10 to 29 nothing, and 30
    // upwards money.
    RaidRewardsProvider raids{{.minRewardFormula = "10000+{0}",
                               .maxRewardFormula = "20000",
                               .chestRewardChanceFormula = "10",
                               .emptyRewardChanceFormula = "20",
                               .moneyRewardAmountPercent = 30,
                               .moneyRewardMultiplyChance = 50,
                               .diamondChestChance = "5",
                               .goldChestChance = "25"}};
};

TEST_F(RaidRewardsTest, MoneyCountsWholeHundredsAndDoublesOnce) {
    // 12,345 counts as 123 hundreds, and 30 percent of them is 3,690. A draw of 50 does not double
    // it, while 49 is under the chance of 50 and gives 7,380.
    random.QueueInts({12'345, 30, 50, 30, 49, 99});
    const RaidRoll roll = raids.GetRewards(1, false);
    EXPECT_EQ(roll.opponentMoney, 12'345);
    EXPECT_THAT(roll.rewards,
                UnorderedElementsAre(RaidReward{Money, 3690}, RaidReward{Money, 7380}, RaidReward{Money, 3690}));
    EXPECT_FALSE(storage.Contains("FirstHalloweenRaid"));
}

TEST_F(RaidRewardsTest, TheChestBandIsEmptyUntilTheCollectionOpens) {
    random.QueueInts({10'000, 0, 9, 29});
    EXPECT_THAT(raids.GetRewards(1, false).rewards, testing::Each(RaidReward{None, 0}));

    UnlockCollection();
    // Each 9 picks a chest, and the draw after it the sort: 4 is under 5 for diamond, 29 is under
    // 5 + 25 for gold, and 30 is left for wooden.
    random.QueueInts({10'000, 9, 4, 9, 29, 9, 30});
    EXPECT_THAT(
        raids.GetRewards(1, false).rewards,
        UnorderedElementsAre(RaidReward{ChestDiamond, 1}, RaidReward{ChestGold, 1}, RaidReward{ChestWooden, 1}));
}

TEST_F(RaidRewardsTest, TheLevelStopsAtThirteen) {
    CompleteLocations(15);
    // Both bounds are the level itself, so the money drawn equals it: 13 after 15 locations.
    EXPECT_EQ(RaidRewardsProvider({"{0}", "{0}", "0", "0", 0, 0, "0", "0"}).GetRewards(1, false).opponentMoney, 13);
}

TEST_F(RaidRewardsTest, TheFirstMasqueradeRaidAlwaysHoldsAPiece) {
    ManagersHolder::Create<HalloweenManager>(nullptr, ShippedConfig<HalloweenEventConfig>("HalloweenConfig"));
    const auto pieces = [&](std::initializer_list<int> draws) {
        random.QueueInts(draws);
        const RaidRoll roll = raids.GetRewards(1, true);
        EXPECT_EQ(roll.rewards.size(), 3U);
        return std::ranges::count(roll.rewards, Halloween, &RaidReward::type);
    };
    EXPECT_EQ(pieces({10'000, 99}), 1);
    // The same draws now give no piece, so the earlier one came from the first raid's guarantee
    // and not from luck.
    EXPECT_EQ(pieces({10'000, 99}), 0);
    EXPECT_EQ(pieces({10'000, 0}), 1);
}

TEST_F(RaidRewardsTest, ThePayoutScalesOnlyTheCoinsAndNeverWraps) {
    auto& club = ManagersHolder::Create<VipClubManager>(ShippedConfig<VipClubConfig>("VipClubConfig"));
    const std::vector<RaidReward> prizes{{Money, 400}, {ChestGold, 1}, {Money, 600}};
    club.SetCurrentLevel(5);
    EXPECT_EQ(RaidPayout(prizes, 10, GetVipClubMultiplier(club)), 10'000) << "the club is locked";

    CompleteLocations(1);
    // The coins are (400 + 600) * 10 = 10,000 before the club's share, so level 5 adds 15 percent.
    // The chest adds nothing.
    const std::pair<int, int> levelsAndCoins[] = {{1, 10'000}, {2, 10'500}, {4, 11'000}, {5, 11'500}, {9, 12'000}};
    for (const auto& [level, coins] : levelsAndCoins) {
        club.SetCurrentLevel(level);
        EXPECT_EQ(RaidPayout(prizes, 10, GetVipClubMultiplier(club)), coins) << level;
    }
    // 5,000,000,000 does not fit in 32 bits, so the product must be computed in a wider type.
    EXPECT_EQ(RaidPayout({{Money, 100'000'000}}, 50, 1.0F), 5'000'000'000);
}

}  // namespace
}  // namespace hollyfen
