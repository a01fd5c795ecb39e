/*
 * Checks the rota of party offers that changes daily at five, the starter pack that stands beside
 * it, and the daily reward calendar. Tests set the clock, let the manager check its offers, and
 * read which are on sale; buying is imitated by writing an offer's counter and reporting the
 * change. A restart quits the manager for its save, moves the clock and builds a new manager from
 * that save, so what is asserted afterwards has come through saving.
 */
#include "game/common/CollectionSignals.h"
#include "game/server/TimeProvider.h"
#include "game/shop/WeeklyOfferManager.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

/// A server whose clock agrees with the device's.
struct AgreeingServer final : ITimeProvider {
    Task<std::optional<DateTime>> GetCurrentTime() override {
        co_return reachable ? std::optional(Clock::Now()) : std::nullopt;
    }
    bool reachable = true;
};

class WeeklyOffersTest : public PlayerTest {
protected:
    WeeklyOffersTest() {
        ManagersHolder::AddManager<ITimeProvider>(server);
        ManagersHolder::Create<WeeklyOfferManager>(nullptr);
    }

    void RestartAfter(TimeSpan away) {
        const auto save = Quit<WeeklyOfferManager::SaveContainer>(*weekly);
        clock.Advance(away);
        ManagersHolder::Create<WeeklyOfferManager>(save);
    }

    /// The numbers of the party offers on sale at that time.
    std::vector<int> RunningAt(DateTime now) {
        clock.Set(now);
        weekly->CheckReset();
        weekly->CheckReset();
        std::vector<int> numbers;
        for (int number = 1; number <= 9; ++number) {
            if (Party(number).IsAvailable()) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }

    // Day(n) is five in the morning, n days from the first, so Day(0) - 1s still belongs to the
    // party before. Negative days are allowed.
    static DateTime Day(int day) { return DateTime(2026, 3, 2, 5) + std::chrono::days(day); }
    // Numbers count from 1, so Party(1) is the first offer in the list.
    WeeklyOffer& Party(int number) const { return *weekly->Offers().at(static_cast<std::size_t>(number - 1)); }

    // Sets the counter to steps instead of adding to it. Three steps buy a party out, two do not.
    void BuySteps(int number, int steps) const {
        Party(number).counter = steps;
        weekly->UpdateOffer(Party(number));
    }

    std::shared_ptr<AgreeingServer> server = std::make_shared<AgreeingServer>();
    GameManagerReference<WeeklyOfferManager> weekly;
};

TEST_F(WeeklyOffersTest, OffersTakeTurnsAtFiveOnceTheCollectionIsOpen) {
    EXPECT_TRUE(RunningAt(Day(0) - 1h).empty());
    UnlockCollection();
    EXPECT_THAT(RunningAt(Day(0) - 6h), ElementsAre(1));
    EXPECT_THAT(RunningAt(Day(0) - 1s), ElementsAre(1));
    BuySteps(1, 2);
    for (int day = 0; day < 9; ++day) {
        // The party on sale is one ahead of the day: day 0 gives 2, day 7 gives 9, and day 8 wraps
        // round to 1.
        EXPECT_THAT(RunningAt(Day(day)), ElementsAre((day + 1) % 9 + 1));
    }
    EXPECT_EQ(Party(1).counter, 0);
    EXPECT_EQ(weekly->CollectedOffers().size(), 2U);

    weekly->EndPackInOneMinute();
    EXPECT_THAT(RunningAt(Day(8) + 1min), ElementsAre(2));
    // A clock set back does not bring an earlier party back: the turn passes on from 2 to 3.
    EXPECT_THAT(RunningAt(Day(-5)), ElementsAre(3));
}

TEST_F(WeeklyOffersTest, ABoughtOutOfferFinishesItsDayAndRestsForTwoWeeksAcrossASave) {
    UnlockCollection();
    RunningAt(Day(0));
    BuySteps(1, 3);
    RestartAfter(1h);
    EXPECT_THAT(RunningAt(Day(0) + 23h), ElementsAre(1));
    EXPECT_FALSE(Party(1).ShouldShow());

    std::vector<int> turns;
    for (int day = 1; day <= 17; ++day) {
        turns.push_back(RunningAt(Day(day)).at(0));
    }
    // Days 1 to 8 run through 2 to 9. On day 9 party 1 is still resting, so the round starts again
    // at 2. Its rest is over by day 15, but its turn comes only after 9, on day 17.
    EXPECT_THAT(turns, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9, 1));
    EXPECT_EQ(weekly->CollectedOffers().size(), 3U);
}

TEST_F(WeeklyOffersTest, NothingChangesBeforeTheNextChangeThatTheDatesName) {
    UnlockCollection();
    RunningAt(Day(0) - 6h);
    EXPECT_EQ(weekly->NextChange(Clock::Now()), Day(0)) << "the first party's end";
    const std::uint64_t changes = weekly->Changes();
    BuySteps(1, 3);
    EXPECT_GT(weekly->Changes(), changes);
    // The clock stands at Day(0) - 6h, so this date is Day(14) - 6h, which falls within the day
    // that starts at Day(13). At the date itself the offer still rests; one tick later it is
    // reset.
    const DateTime back = Clock::Now() + std::chrono::days(14);
    EXPECT_THAT(RunningAt(Day(0)), ElementsAre(2));
    EXPECT_EQ(weekly->NextChange(Day(0)), Day(1));

    // The one bought out may return at the first moment after its date, before the day's party ends.
    RunningAt(Day(13));
    const DateTime returns = back + TimeSpan::FromTicks(1);
    ASSERT_LT(returns, Day(14));
    EXPECT_EQ(weekly->NextChange(Day(13)), returns);
    RunningAt(back);
    EXPECT_EQ(Party(1).counter, 3);
    RunningAt(returns);
    EXPECT_EQ(Party(1).counter, 0);
}

TEST_F(WeeklyOffersTest, AnActivatedStarterPackStartsAgainAtEveryCheck) {
    auto& starter = dynamic_cast<StarterPackOffer&>(*weekly->Offers().back());
    const DateTime start = starter.dateStart;
    clock.Advance(1h);
    weekly->RestartStandingOffers(Clock::Now());
    EXPECT_EQ(starter.dateStart, start) << "not activated";

    starter.activated = true;
    starter.counter = 1;
    // The last step turns the clock back two hours, and the start date has to follow it back.
    for (const TimeSpan away : {TimeSpan(1h), TimeSpan(1s), TimeSpan(-2h)}) {
        clock.Advance(away);
        weekly->RestartStandingOffers(Clock::Now());
        EXPECT_EQ(starter.dateStart, Clock::Now());
        EXPECT_EQ(starter.counter, 1) << "it is never reset";
    }
}

TEST_F(WeeklyOffersTest, TheThreeOldestReturnEarlyWhenOnlyTwoAreLeft) {
    // The clock stands still, so only the order of buying tells which is oldest. Party 9 keeps its
    // 3 while three or more parties are left. Buying 6 leaves just 7 and 8, and then 9, 2 and 5
    // return while 1 stays bought out.
    for (const int number : {9, 2, 5, 1, 3, 4, 6}) {
        EXPECT_EQ(Party(9).counter, number == 9 ? 0 : 3);
        BuySteps(number, 3);
    }
    for (const int number : {9, 2, 5}) {
        EXPECT_EQ(Party(number).counter, 0);
    }
    EXPECT_EQ(Party(1).counter, 3);
}

TEST_F(WeeklyOffersTest, TheStarterPackStaysBoughtAndIsRecordedAtTheNextStart) {
    auto& starter = dynamic_cast<StarterPackOffer&>(*weekly->Offers().back());
    starter.activated = true;
    starter.counter = 1;
    RestartAfter(1h);
    EXPECT_TRUE(weekly->Offers().back()->IsAvailable());
    EXPECT_FALSE(weekly->Offers().back()->ShouldShow());
    EXPECT_THAT(weekly->CollectedOffers(), ElementsAre(WeeklyOfferManager::OfferData{"starter_pack", 0}));
}

TEST_F(WeeklyOffersTest, TheCalendarNeedsTheServerTheTutorialAndTwelveHours) {
    FinishTutorial();
    RestartAfter(11h);
    EXPECT_FALSE(weekly->CanCollectDaily());
    // This hour completes the twelve, so the unreachable server alone holds the calendar back. The
    // restart after 0h then opens it with no more time passed.
    server->reachable = false;
    RestartAfter(1h);
    EXPECT_FALSE(weekly->CanCollectDaily());
    server->reachable = true;
    RestartAfter(0h);
    EXPECT_TRUE(weekly->CanCollectDaily());
}

TEST_F(WeeklyOffersTest, ACalendarDayOpensAfterOneDayAndTheStreakEndsAfterThree) {
    RestartAfter(100h);
    EXPECT_FALSE(weekly->CanCollectDaily());
    FinishTutorial();
    const auto& collected = Listen<CalendarRewardCollectedSignal>();
    // Each pass collects first and then goes away. Exactly 24h is not yet enough and 25h is; 72h
    // keeps the streak and 73h drops the index to 0. The index climbs to 2 and 3 even though
    // CanCollectDaily was false before those collections, so CollectDailyReward does not check it.
    for (const auto& [away, canCollect, index] :
         {std::tuple{24h, false, 1}, {-30h, false, 2}, {25h, true, 3}, {72h, true, 4}, {73h, true, 0}}) {
        weekly->CollectDailyReward(false);
        RestartAfter(away);
        EXPECT_EQ(weekly->CanCollectDaily(), canCollect) << away.count();
        EXPECT_EQ(weekly->LastCollectedIndex(), index) << away.count();
    }
    weekly->CollectDailyReward(false);
    weekly->CollectDailyReward(true);
    EXPECT_EQ(collected.back().rewardId, 0);
}

}  // namespace
}  // namespace hollyfen
