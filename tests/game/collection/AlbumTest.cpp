/*
 * Checks the rules behind the reward calendar, the duplicate exchange, the album and its weekly
 * page without opening a window. Many cases give a rule a few hand-made values and compare the
 * result. Those that call ShippedConfig read the game's own data and check that separate configs
 * agree, such as the weekly sets and the party offers. A change to one config alone can therefore
 * fail here.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/collection/AlbumRules.h"
#include "game/collection/WeeklyCollectionConfig.h"
#include "game/collection/calendar/CalendarRewards.h"
#include "game/collection/exchange/DuplicateExchangeConfig.h"
#include "game/collection/vip/VipClubConfig.h"
#include "game/shop/PartyForThreeConfig.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using Meta::RewardType;
using testing::ElementsAre;
using testing::Optional;

// Reduces the rewards to their types and keeps their order, which ElementsAre compares too.
std::vector<RewardType> Types(const std::vector<CalendarReward>& rewards) {
    std::vector<RewardType> types;
    std::ranges::transform(rewards, std::back_inserter(types), &CalendarReward::type);
    return types;
}

TEST(CalendarRewardsTest, ChestsNeedTheCollectionAndJewelryTheSecretRoom) {
    const std::vector<CalendarReward> day{
        {RewardType::Chest, 1}, {RewardType::Dollars, 5}, {RewardType::Jewels, 2}, {RewardType::Card, 1}};
    // With both flags off, the chest and the jewels go, and the other two keep their order.
    EXPECT_THAT(Types(FilterCalendarRewards(day, false, false)), ElementsAre(RewardType::Dollars, RewardType::Card));
    EXPECT_THAT(Types(FilterCalendarRewards(day, true, true)),
                ElementsAre(RewardType::Chest, RewardType::Dollars, RewardType::Jewels, RewardType::Card));
}

TEST(CalendarRewardsTest, EachChestChangesPlacesWithTheLastReward) {
    // Gives the order after the move as a list of subtypes. Places are exchanged, not shifted: 1,
    // 10, 20 becomes 20, 10, 1, where a shift would give 10, 20, 1.
    const auto order = [](std::vector<CalendarReward> rewards) {
        MoveChestsBack(rewards, [](const CalendarReward& reward) { return reward.type == RewardType::Chest; });
        std::vector<int> subtypes;
        std::ranges::transform(rewards, std::back_inserter(subtypes), &CalendarReward::subtype);
        return subtypes;
    };
    // The subtype tells the rewards apart: chests 1 and 2, coins 10, energy 20.
    EXPECT_THAT(
        order({{RewardType::Chest, 1, 1, ""}, {RewardType::Dollars, 10, 1, ""}, {RewardType::Energy, 20, 1, ""}}),
        ElementsAre(20, 10, 1));
    // Here the last reward is a chest itself: the two trade places once and the coins stay in the
    // middle.
    EXPECT_THAT(order({{RewardType::Chest, 1, 1, ""}, {RewardType::Dollars, 10, 1, ""}, {RewardType::Chest, 2, 1, ""}}),
                ElementsAre(2, 10, 1));
}

TEST(CalendarRewardsTest, TheRowWrapsEverySevenDaysAndTheBarFillsOverTheCycle) {
    // The day index counts from 0 and the row has 7 places. Index 9 falls on place 9 % 7 = 2, so
    // places 0 and 1 are collected, 2 is active and 3 is still to come. Index 7 starts a new row
    // at place 0.
    const struct {
        int dayIndex;
        int view;
        bool isCollected;
        bool isActive;
    } days[] = {{9, 0, true, false}, {9, 1, true, false}, {9, 2, false, true}, {9, 3, false, false},
                {0, 0, false, true}, {6, 6, false, true}, {7, 0, false, true}};
    for (const auto& [dayIndex, view, isCollected, isActive] : days) {
        const auto state = CalendarDay(view, dayIndex, 7);
        EXPECT_EQ(state.isCollected, isCollected) << dayIndex << " " << view;
        EXPECT_EQ(state.isActive, isActive) << dayIndex << " " << view;
    }
    // Index 0 is an empty bar and index 27 of 28 a full one, so the bar is full on the last day
    // itself and not a day later.
    EXPECT_FLOAT_EQ(CalendarProgress(0, 28), 0.0F);
    EXPECT_FLOAT_EQ(CalendarProgress(27, 28), 1.0F);
}

TEST(CalendarRewardsTest, TheShippedCalendarPaysItsMilestonesOnTheirDaysAndRestartsAfterTheLast) {
    const auto config = ShippedConfig<RewardCalendarConfig>("RewardCalendarConfig");
    ASSERT_EQ(config.dailyRewards.size(), 7U);
    for (const auto& day : config.dailyRewards) {
        // A day of chests and jewels alone could be filtered down to nothing for a player who has
        // neither the collection nor the secret room.
        EXPECT_TRUE(std::ranges::any_of(day.rewards, [](const CalendarReward& reward) {
            return reward.type == RewardType::Dollars || reward.type == RewardType::Energy;
        }));
    }
    EXPECT_EQ(config.CycleLength(), 28);
    // The index counts from 0 but a milestone's day from 1: index 6 pays day 7 and index 27 pays
    // day 28.
    EXPECT_THAT(MilestonesOfDay(config, 6),
                ElementsAre(testing::Field(&RewardCalendarConfig::MilestoneReward::day, 7)));
    EXPECT_THAT(MilestonesOfDay(config, 27),
                ElementsAre(testing::Field(&RewardCalendarConfig::MilestoneReward::day, 28)));
    EXPECT_TRUE(MilestonesOfDay(config, 7).empty());

    // The VIP club keys the cycle's last day as 0, the index that collecting it leaves.
    const auto vip = ShippedConfig<VipClubConfig>("VipClubConfig");
    std::vector<int> vipDays;
    for (const auto& reward : vip.calendarRewards) {
        vipDays.push_back(reward.day);
    }
    EXPECT_THAT(vipDays, ElementsAre(7, 14, 21, 0));
    for (const auto& milestone : config.milestoneRewards) {
        // There is just one last place for MoveChestsBack() to put a chest in, so a milestone may
        // hold one chest at most.
        EXPECT_LE(std::ranges::count(milestone.rewards, RewardType::Chest, &CalendarReward::type), 1);
    }
}

TEST(CalendarRewardsTest, EachPayingRewardIsOwedInItsCurrency) {
    // What the id means depends on the reward: the currency for jewels, the chest's subtype, here
    // 3, for a chest. A card owes nothing, so a caller has to be ready for an empty result.
    EXPECT_THAT(OwedCalendarReward({RewardType::Jewels, 4}),
                Optional(testing::Field(&OwedReward::id, static_cast<int>(TavelCurrencyType::Jewelry))));
    EXPECT_THAT(OwedCalendarReward({RewardType::Chest, 3, 2, "ChestItem"}),
                Optional(testing::AllOf(testing::Field(&OwedReward::kind, std::string(OwedReward::ChestKind)),
                                        testing::Field(&OwedReward::id, 3))));
    EXPECT_EQ(OwedCalendarReward({RewardType::Card, 1}), std::nullopt);
}

using DuplicateExchangeTest = ProgressTest;

TEST_F(DuplicateExchangeTest, AnOfferShowsWholeThousandsAndPaysWithinItsRange) {
    const DuplicateExchangeConfig::DuplicateItem item{.chestId = 0,
                                                      .price = 30,
                                                      .minRoom = 3,
                                                      .moneyMinReward = 2500,
                                                      .moneyMaxReward = 7999,
                                                      .energyMinReward = 12,
                                                      .energyMaxReward = 12};
    // Amounts are cut to whole thousands, not rounded: 2500 shows as 2k and 7999 as 7k.
    EXPECT_EQ(DuplicateCoinRange(item), "2k-7k");
    EXPECT_EQ(DuplicateEnergyRange(item), "12-12");
    // The room passed in counts from 0 while minRoom counts from 1, so 2 meets a minRoom of 3 and
    // 1 does not.
    EXPECT_FALSE(IsDuplicateOfferOpen(item, 1));
    EXPECT_TRUE(IsDuplicateOfferOpen(item, 2));
    // The amounts are drawn at random, so the range is checked over twenty draws. The energy has
    // equal bounds and must come out as 12 each time.
    for (int draw = 0; draw < 20; ++draw) {
        const auto rewards = DrawDuplicateRewards(item);
        ASSERT_EQ(rewards.size(), 2U);
        EXPECT_EQ(rewards[0].type, RewardType::Dollars);
        EXPECT_GE(rewards[0].Amount(), 2500);
        EXPECT_LE(rewards[0].Amount(), 7999);
        EXPECT_EQ(rewards[1].type, RewardType::Energy);
        EXPECT_EQ(rewards[1].Amount(), 12);
    }
}

TEST(DuplicateCooldownTest, TheExchangeRestsForADayAfterAPurchase) {
    const DateTime bought = DateTime(2026, 3, 2, 10, 0, 0);
    EXPECT_FALSE(IsDuplicateExchangeOpen(bought, bought + TimeSpan::FromHours(23)));
    // The limit is strict: after exactly one day the exchange is still closed, and it opens a
    // single tick later.
    EXPECT_FALSE(IsDuplicateExchangeOpen(bought, bought + TimeSpan::FromDays(1)));
    EXPECT_TRUE(IsDuplicateExchangeOpen(bought, bought + TimeSpan::FromDays(1) + TimeSpan::FromTicks(1)));
    // A last purchase at MinValue() lies far more than a day back, so the exchange is open.
    EXPECT_TRUE(IsDuplicateExchangeOpen(DateTime::MinValue(), bought));
}

TEST(AlbumRulesTest, TheAlbumOpensOnTheFirstPageThatHasSomethingToShow) {
    EXPECT_EQ(FirstAlbumPage(true, false), AlbumPage::CardSets);
    EXPECT_EQ(FirstAlbumPage(false, true), AlbumPage::Weekly);
    // The premium page needs no flag of its own; it is the answer when neither of the others has
    // something to show.
    EXPECT_EQ(FirstAlbumPage(false, false), AlbumPage::PremiumPhotos);
}

TEST(AlbumRulesTest, TheRewardLineColoursItsAmount) {
    // The colour comes out in capitals with its alpha added, #ffc83d as #FFC83DFF, and the tag
    // stays open to the end of the line.
    EXPECT_EQ(SetRewardText("Complete the set:", Color::Parse("#ffc83d"), "+30 energy"),
              "Complete the set: <color=#FFC83DFF>+30 energy");
}

TEST(AlbumRulesTest, ReceivedPhotosComeFirstNewestFirstAndTheMissingKeepTheirOrder) {
    // The second value is the time of receipt, empty for a missing photo. The times 300, 200 and
    // 100 give 4, 5, 2, and then 1 and 3 follow in the order they were given.
    const auto ordered = OrderPremiumPhotos({{1, std::nullopt}, {2, 100}, {3, std::nullopt}, {4, 300}, {5, 200}});
    std::vector<int> ids;
    std::ranges::transform(ordered, std::back_inserter(ids), &ReceivedPhoto::messageId);
    EXPECT_THAT(ids, ElementsAre(4, 5, 2, 1, 3));
}

TEST(WeeklyCollectionTest, OneBoughtStepEarnsAllThreePicturesOfItsOffer) {
    // The pictures of pool_party are listed as a, c, b, so the result has to go by their index and
    // not by their place in the list.
    const WeeklyCollectionConfig config{.sets = {{"pool_party", {{0, "a"}, {2, "c"}, {1, "b"}}},
                                                 {"foam_party", {{0, "d"}, {2, "f"}}},
                                                 {"chic_and_shine", {{0, "g"}, {1, "h"}, {2, "i"}}}}};
    const auto none = WeeklyCollectionContents(config, {});
    EXPECT_TRUE(none.earned.empty());
    EXPECT_EQ(none.lockedSets, 3);

    // An offer that has no set in the config changes nothing.
    EXPECT_EQ(WeeklyCollectionContents(config, {{"starter_pack", 0}}).lockedSets, 3);

    // One step of pool_party is enough for its whole group, and two steps of foam_party still make
    // one group. No picture has index 1 in foam_party, so that place stays empty and f keeps the
    // third. Three sets less two earned leave one locked.
    const auto some = WeeklyCollectionContents(config, {{"pool_party", 0}, {"foam_party", 2}, {"foam_party", 3}});
    ASSERT_EQ(some.earned.size(), 2U);
    EXPECT_THAT(some.earned[0], ElementsAre("a", "b", "c"));
    EXPECT_THAT(some.earned[1], ElementsAre("d", std::nullopt, "f"));
    EXPECT_EQ(some.lockedSets, 1);
}

TEST(WeeklyCollectionTest, TheShippedPagesHaveThreePicturesForEveryPartyOffer) {
    const auto config = ShippedConfig<WeeklyCollectionConfig>("WeeklyCollectionConfig");
    const auto offers = ShippedConfig<PartyForThreeConfig>("PartyForThreeConfig");
    // Equal sizes, together with a set found for each alias below, leave no set over as long as
    // the aliases differ.
    ASSERT_EQ(config.sets.size(), offers.offers.size());
    for (const auto& offer : offers.offers) {
        const auto set = std::ranges::find(config.sets, offer.alias, &WeeklyCollectionConfig::ItemSet::id);
        ASSERT_NE(set, config.sets.end()) << offer.alias;
        std::vector<int> steps;
        std::ranges::transform(set->items, std::back_inserter(steps), &WeeklyCollectionConfig::WeeklyOfferItem::idx);
        // The order in the file is free, since WeeklyCollectionContents() arranges the pictures by
        // index; a missing or repeated index fails.
        EXPECT_THAT(steps, testing::UnorderedElementsAre(0, 1, 2)) << offer.alias;
    }
}

}  // namespace
}  // namespace hollyfen
