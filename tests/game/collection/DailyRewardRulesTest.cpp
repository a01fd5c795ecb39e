/*
 * Checks the rules for two sources of rewards, the exchange of duplicate stars and the reward
 * calendar, by calling them without their windows and reading the wallet, the storage and the save
 * signals. A purchase credits the wallet at once. A calendar day first records debts, which are
 * settled either while the rewards are shown or by OwedRewards::PayLeftovers at the next start.
 * Whichever comes first, each debt may be paid only once.
 */
#include <optional>

#include "core/time/Clock.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/calendar/CalendarCollection.h"
#include "game/collection/exchange/DuplicateExchange.h"
#include "game/common/SaveSignals.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;
using Meta::RewardType;

class DuplicatePurchaseTest : public ProgressTest {
public:
    // The smallest and largest rewards are equal, so a draw between them has one outcome and the
    // tests can expect exactly 2500 coins and 10 energy.
    static DuplicateExchangeConfig::DuplicateItem Offer(int minRoom) {
        return {.chestId = 2,
                .price = 30,
                .minRoom = minRoom,
                .moneyMinReward = 2500,
                .moneyMaxReward = 2500,
                .energyMinReward = 10,
                .energyMaxReward = 10};
    }

    // A reference to the live list, which grows with each save. Listening starts with the fixture,
    // before a test makes its first purchase.
    const std::vector<SaveGameSignal>& saves = Listen<SaveGameSignal>();
};

TEST_F(DuplicatePurchaseTest, SellsOnlyAnOpenAffordableOfferOnceADay) {
    struct Case {
        const char* what;
        int stars;
        int minRoom;
        int maxLocationIndex;
        // Empty for a player who has never bought; the loop then stores the smallest date.
        std::optional<Seconds> sinceLastPurchase;
        bool sells;
    };
    // An offer is open when minRoom is at most maxLocationIndex + 1: with minRoom 3, index 2 sells
    // and index 1 does not. The wait must be longer than a day, so 24 hours exactly is refused and
    // one second more sells.
    const Case cases[] = {
        {"a first purchase", 100, 1, 0, std::nullopt, true},
        {"stars just enough", 30, 1, 0, std::nullopt, true},
        {"a star short", 29, 1, 0, std::nullopt, false},
        {"opens at location 3 once two are done", 100, 3, 2, std::nullopt, true},
        {"not yet at location 3", 100, 3, 1, std::nullopt, false},
        {"exactly a day after the last", 100, 1, 0, 24h, false},
        {"a moment later", 100, 1, 0, 24h + 1s, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The cases share one fixture, so stars, coins, energy and the cooldown are all set anew.
        // Otherwise a sale would leave its coins and its date to the next case.
        wallet.SetCurrency(DuplicateStars, test.stars);
        wallet.SetCurrency(Money, 0);
        wallet.SetCurrency(Energy, 0);
        if (test.sinceLastPurchase) {
            storage.PutData(DuplicateCooldownKey, Clock::Now() - TimeSpan(*test.sinceLastPurchase));
        } else {
            storage.PutData(DuplicateCooldownKey, DateTime::MinValue());
        }
        // Read after the cooldown is stored, so that a refusal can be shown to leave both the date
        // and the number of saves as they were.
        const DateTime before = LastDuplicatePurchase();
        const std::size_t savesBefore = saves.size();

        const auto purchase = BuyDuplicateOffer(Offer(test.minRoom), test.maxLocationIndex);
        EXPECT_EQ(purchase.has_value(), test.sells);
        if (test.sells) {
            ASSERT_TRUE(purchase);
            ASSERT_EQ(purchase->rewards.size(), 2U);
            EXPECT_EQ(purchase->rewards[0].type, RewardType::Dollars);
            EXPECT_EQ(purchase->rewards[0].Amount(), 2500);
            EXPECT_EQ(purchase->rewards[1].Amount(), 10);
            EXPECT_EQ(Balance(DuplicateStars), test.stars - 30);
            EXPECT_EQ(Balance(Money), 2500);
            EXPECT_EQ(Balance(Energy), 10);
            EXPECT_EQ(LastDuplicatePurchase(), Clock::Now());
            EXPECT_EQ(saves.size(), savesBefore + 1) << "saved before the chest shows it";
        } else {
            EXPECT_EQ(Balance(DuplicateStars), test.stars);
            EXPECT_EQ(Balance(Money), 0);
            EXPECT_EQ(LastDuplicatePurchase(), before);
            EXPECT_EQ(saves.size(), savesBefore);
        }
    }
}

TEST_F(DuplicatePurchaseTest, AFirstReadStoresTheSmallestDateAndLeavesTheExchangeOpen) {
    // Asked before any read, because LastDuplicatePurchase itself creates the key when it is
    // missing.
    EXPECT_FALSE(storage.Contains(DuplicateCooldownKey));
    EXPECT_EQ(LastDuplicatePurchase(), DateTime::MinValue());
    EXPECT_TRUE(storage.Contains(DuplicateCooldownKey));
    EXPECT_TRUE(IsDuplicateExchangeOpen(LastDuplicatePurchase(), Clock::Now()));
}

// Builds a short calendar of seven daily rewards and two milestones. Tests may change config
// before they call Collect, which reads it at each call.
class CalendarCollectionTest : public ProgressTest {
public:
    CalendarCollectionTest() {
        // Day n pays 100 * n coins, so an amount tells which day was paid: 700 is day 7.
        for (int day = 1; day <= 7; ++day) {
            config.dailyRewards.push_back({{{RewardType::Dollars, 0, 100 * day, "MoneyItem"}}});
        }
        // The third day holds only a chest, which a player without the collection cannot have.
        config.dailyRewards[2].rewards = {{RewardType::Chest, 1, 1, "ChestItem"}};
        // The second milestone pairs coins with jewelry, so a test can see one reward of a
        // milestone left out and the other kept.
        config.milestoneRewards = {
            {.day = 7, .rewards = {{RewardType::Energy, 0, 5, "EnergyItem"}}, .isChest = false},
            {.day = 14,
             .rewards = {{RewardType::Dollars, 0, 7000, "MoneyItem"}, {RewardType::Jewels, 0, 3, "JewelryItem"}},
             .isChest = true}};
    }

    // The callback records what a collection does to the day count: false moves it on, true starts
    // it over. A day that is refused never calls it, so marks stays empty.
    std::optional<CalendarCollection> Collect(int dayIndex, CalendarFilter filter = {}) {
        return CollectCalendarDay(config, dayIndex, 7, filter, [this](bool reset) { marks.push_back(reset); });
    }

    RewardCalendarConfig config;
    std::vector<bool> marks;
    const std::vector<SaveGameSignal>& saves = Listen<SaveGameSignal>();
};

TEST_F(CalendarCollectionTest, ADayOwesItsRewardsAndItsMilestonesAndMovesTheCountOn) {
    struct Case {
        int dayIndex;
        BigInteger dayCoins;
        std::size_t milestones;
        bool reset;
    };
    // Day 7 of the cycle reaches the first milestone; day 14, the last, the second and the cycle's end.
    const Case cases[] = {{0, 100, 0, false}, {6, 700, 1, false}, {8, 200, 0, false}, {13, 700, 1, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.dayIndex);
        marks.clear();
        const auto collection = Collect(test.dayIndex);
        ASSERT_TRUE(collection);
        ASSERT_EQ(collection->rewards.size(), 1U);
        // The index counts from 0 and runs through the seven daily rewards again and again: 8 % 7
        // = 1 is the second day's 200, and 13 % 7 = 6 the seventh day's 700.
        EXPECT_EQ(collection->rewards[0].amount, test.dayCoins);
        EXPECT_NE(collection->debts.at(0), OwedRewards::Debt{});
        EXPECT_EQ(collection->milestones.size(), test.milestones);
        EXPECT_EQ(marks, std::vector{test.reset});
    }
    // One save for each of the four days collected.
    EXPECT_EQ(saves.size(), 4U);
}

TEST_F(CalendarCollectionTest, ADayWithNothingToPayIsNotCollected) {
    // Index 2 is the third day. A refusal leaves neither a mark nor a save, and the same day can
    // still be collected once the collection is unlocked.
    EXPECT_FALSE(Collect(2));
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(saves.empty());
    const auto withCollection = Collect(2, {.collectionUnlocked = true});
    ASSERT_TRUE(withCollection);
    EXPECT_EQ(withCollection->rewards.at(0).type, RewardType::Chest);
}

TEST_F(CalendarCollectionTest, WhatTheShowNeverCreditedIsPaidOnceAtTheNextStart) {
    // Index 13 owes both the seventh day's coins and the second milestone. Nothing is credited
    // through the show at first, so both are still debts when the leftovers are paid.
    auto collection = Collect(13);
    ASSERT_TRUE(collection);
    const CalendarMilestonePayment& milestone = collection->milestones.at(0);
    EXPECT_TRUE(milestone.isChest);
    // Jewelry waits for the secret room, so only the coins are owed.
    EXPECT_EQ(milestone.rewards.size(), 1U);
    EXPECT_FALSE(milestone.chestId);

    // The game ends during the overlays.
    OwedRewards::PayLeftovers();
    OwedRewards::PayLeftovers();
    // 700 for the day and 7000 for the milestone, though leftovers were paid twice.
    EXPECT_EQ(Balance(Money), 700 + 7000);

    // Had the show gone on, it would have found them paid.
    OwedRewards::Pay(collection->debts.at(0));
    bool followed = false;
    // Settling a milestone that is already paid must add nothing, but the action it returns still
    // has to run the follow-up, or the show would stop there.
    SettleMilestone(milestone, [&] { followed = true; })();
    EXPECT_TRUE(followed);
    EXPECT_EQ(Balance(Money), 700 + 7000);
}

TEST_F(CalendarCollectionTest, AMilestoneIsCreditedAsItsWindowOpensAndItsChestOpensAfter) {
    StubWindows({WindowsList::ChestOpenWindow});
    UnlockCollection();
    // The energy sits between two chests, so the test also shows that choosing the last chest does
    // not lose the other reward.
    config.milestoneRewards[0].rewards = {{RewardType::Chest, 1, 1, "ChestItem"},
                                          {RewardType::Energy, 0, 5, "EnergyItem"},
                                          {RewardType::Chest, 2, 1, "ChestItem"}};
    const auto collection = Collect(6, {.collectionUnlocked = true});
    ASSERT_TRUE(collection);
    const CalendarMilestonePayment& milestone = collection->milestones.at(0);
    EXPECT_EQ(milestone.chestId, 2) << "of several chests the last one listed";

    // SettleMilestone credits the energy before it returns and leaves the chest to the returned
    // action, so the balance is checked before next runs.
    const Action next = SettleMilestone(milestone, {});
    EXPECT_EQ(Balance(Energy), 5);
    next();
    EXPECT_EQ(AwaitWindow(WindowsList::ChestOpenWindow).Get<int>(0), 2);
    // Opened once: the next start owes nothing more.
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(Energy), 5);
}

}  // namespace
}  // namespace hollyfen
