/*
 * Checks the rules of the slot events and of the candy tale without opening a window. Tests
 * arrange the configs, build a manager through Start, then drive it with points in the wallet,
 * spins, signals, queued random numbers and a clock they move by hand. Points buy milestones step
 * by step, and what is bought is owed until it is paid out or struck off. The configs have to be
 * changed before Start, which is what hands them to the manager.
 */
#include "game/common/EventSignals.h"
#include "game/common/IAutoSpin.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

constexpr auto Points = TavelCurrencyType::EventItems;

// Both formulas take the step as {0}. Steps begin at -6, so the first milestones cost 10, 20 and
// 30 points and are worth 100, 200 and 300.
SlotEventRewardConfig Milestone(SlotEventRewardType type, std::string points = "({0}+7)*10") {
    return {.eventPoints = std::move(points), .chance = 10, .rewardType = type, .rewardAmount = "({0}+7)*100"};
}

struct AutoSpinning final : IAutoSpin {
    bool AutoSpin() const override { return true; }
};

class SlotEventsTest : public PlayerTest {
protected:
    using enum SlotEventRewardType;

    // Builds a new manager on the present configs; without a save it begins as for a new player.
    // Tests call it again to draw afresh or to resume from a save.
    SlotEventsManager& Start(const std::shared_ptr<SlotEventsSaveContainer>& save = nullptr) {
        auto& events = ManagersHolder::Create<SlotEventsManager>(configs);
        events.Init(save);
        return events;
    }

    // There are two stages for an endless run of steps: the first milestone pays Money, and from
    // the second on the last stage repeats with Energy.
    SlotEventConfigs configs{.eventConfigs = {{.eventId = "playoff"}, {.eventId = "candy_tale"}},
                             .rewardStages = {{{Milestone(Money)}}, {{Milestone(Energy)}}}};
    // The items given per call come from the list 1, 3, 10; a total of 100 earns photo 1201.
    CandyTaleEventManager& candy =
        ManagersHolder::Create<CandyTaleEventManager>(CandyTaleEventConfig{{1, 3, 10}, 100, 1201});
};

TEST_F(SlotEventsTest, PointsBuyEachMilestoneAtItsOwnStepAndWhatIsNotPaidStaysOwed) {
    SlotEventsManager& events = Start();
    EXPECT_EQ(events.CurrentStep(), -6);
    EXPECT_EQ(events.CurrentEventSpriteId(), 5);
    wallet.Increase(Points, 9);
    EXPECT_TRUE(events.TryGetRewards().empty());

    // 9 + 56 = 65 points buy the milestones at 10, 20 and 30 together, which leaves 5 towards the
    // next at 40.
    wallet.Increase(Points, 56);
    const auto reached = events.TryGetRewards();
    ASSERT_EQ(reached.size(), 3U);
    EXPECT_EQ(reached[0].rewardType, Money);
    EXPECT_EQ(reached[2].currentEventPoints, 30);
    EXPECT_EQ(Balance(Points), 5);
    EXPECT_EQ(events.GetCurrentReward()->GetEventPoints(), 40);

    // The 100 Money of the first milestone is struck off as settled, so the leftovers are the two
    // Energy rewards, 200 and 300.
    OwedRewards::StrikeOff(reached[0].debt);
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 0);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 200 + 300);
}

TEST_F(SlotEventsTest, ACostIsNeverBelowOneAndNeverWraps) {
    // 2^40 is far beyond an int, so the cost stops at the largest int instead of wrapping round.
    EXPECT_EQ(Milestone(Money, "2^40").GetEventPoints(0), std::numeric_limits<int>::max());
    EXPECT_EQ(Milestone(Money, "{1}*5").GetEventPoints(7), 20);
    // At steps -6 and -5 this formula is negative. Each cost is raised to 1, so 2 points buy two
    // milestones and the buying still comes to an end.
    configs.rewardStages = {{{Milestone(Money, "({0})")}}};
    SlotEventsManager& events = Start();
    wallet.Increase(Points, 2);
    EXPECT_EQ(events.TryGetRewards().size(), 2U);
}

TEST_F(SlotEventsTest, DrawsOnlyWhatThePlayerCanUse) {
    // A new player can use neither reward, which leaves nothing to draw: the event counts as
    // completed and even a hundred spins do not bring its window.
    configs.rewardStages = {{{Milestone(Chest), Milestone(Jewelry)}}};
    EXPECT_TRUE(Start().IsEventCompleted());
    Spin(100);
    EXPECT_FALSE(GetManager<SlotEventsManager>().CanShowWindow());

    UnlockCollection();
    FinishTutorial();
    SetProgress(8);
    // Both rows weigh 10. A roll of 10 still falls to the first and 11 is the second's lowest, so
    // the two draws sit on either side of the border.
    random.QueueInts({10, 11});
    EXPECT_EQ(Start().GetCurrentReward()->rewardType, Chest);
    EXPECT_EQ(Start().GetCurrentReward()->rewardType, Jewelry);
}

TEST_F(SlotEventsTest, ASaveResumesUnlessItIsOldOrOfAnotherEventOrVersion) {
    struct Case {
        TimeSpan away;
        const char* eventId;
        int version;
        bool resumes;
        int candies;
    };
    // Under 96 hours away resumes, 96 itself does not, and a clock set back does no harm. Another
    // version or event starts the steps over, and another event drops the candies too. The count
    // of spins outlives every row.
    for (const Case& row : {Case{95h, "candy_tale", 2, true, 7}, Case{-200h, "candy_tale", 2, true, 7},
                            Case{96h, "candy_tale", 2, false, 7}, Case{1h, "candy_tale", 1, false, 7},
                            Case{1h, "playoff", 2, false, 0}}) {
        SCOPED_TRACE(row.away.ToString());
        SlotEventsManager& first = Start();
        Spin(3);
        storage.PutData("CandyTaleEventItems", 7);
        // 15 points buy the first milestone for 10, so the save holds step -5 and 5 points are
        // left. A row that does not resume must lose both.
        wallet.Increase(Points, 15);
        first.TryGetRewards();
        const auto save = Quit<SlotEventsSaveContainer>(first);
        save->currentEventId = row.eventId;
        save->currentVersion = row.version;
        clock.Advance(row.away);

        const SlotEventsManager& second = Start(save);
        EXPECT_EQ(second.TotalSpins(), 3);
        EXPECT_EQ(second.CurrentStep(), row.resumes ? -5 : -6);
        EXPECT_EQ(second.GetCurrentReward()->rewardType, row.resumes ? Energy : Money);
        EXPECT_EQ(Balance(Points), row.resumes ? 5 : 0);
        EXPECT_EQ(candy.GetItemsCount(), row.candies);
    }
}

TEST_F(SlotEventsTest, ShowsFromFourteenSpinsOnAQuietMachineAndAlwaysFromAHundred) {
    SlotEventsManager& events = Start();
    FinishTutorial();
    Spin(13);
    EXPECT_FALSE(events.CanShowWindow());
    Spin();
    EXPECT_TRUE(events.CanShowWindow());
    // Being ready to show is not yet being active, which also takes a window that has been shown.
    EXPECT_FALSE(events.IsEventActive());

    Signals::Fire(SlotMachineStateSignal{SlotMachineState::Spinning});
    EXPECT_FALSE(events.CanShowWindow());
    Signals::Fire(SlotMachineStateSignal{SlotMachineState::Stopping});
    Signals::Fire(EventBlocked{true});
    EXPECT_FALSE(events.CanShowWindow());
    Signals::Fire(EventBlocked{false});
    ManagersHolder::AddManager<IAutoSpin>(std::make_shared<AutoSpinning>());
    // 13 + 1 + 85 = 99 spins, and autospin still keeps the window back. The hundredth spin shows
    // it all the same.
    Spin(85);
    EXPECT_FALSE(events.CanShowWindow());
    Spin();
    EXPECT_TRUE(events.CanShowWindow());
}

TEST_F(SlotEventsTest, OnceActiveABusyMachineNoLongerHidesIt) {
    SlotEventsManager& events = Start();
    Spin(14);
    events.SetWasWindowShown(true);
    EXPECT_FALSE(events.IsEventActive());
    FinishTutorial();
    EXPECT_TRUE(events.IsEventActive());
    Signals::Fire(SlotMachineStateSignal{SlotMachineState::Spinning});
    EXPECT_TRUE(events.IsEventActive());
}

TEST_F(SlotEventsTest, WithoutTheCandyLayerTheWeekdayEventsTakeTurns) {
    // While the candy layer is there its event comes before the weekday ones, so it has to go
    // before the manager is built.
    ManagersHolder::RemoveManager(candy);
    configs.eventConfigs = {
        {.eventId = "playoff", .startTime = 9h, .startDay = DayOfWeek::Saturday, .durationHours = 51},
        {.eventId = "rock_fest", .startDay = DayOfWeek::Tuesday, .durationHours = 24}};
    const SlotEventsManager& events = Start();
    EXPECT_EQ(events.TimeLeft(), TimeSpan(1h + 59min));
    wallet.Increase(Points, 5);

    // The playoff's 51 hours from Saturday 9:00 end on Monday at noon, which is this moment, and
    // Tuesday's event has not begun.
    JumpTo({2026, 3, 2, 12});
    Advance(3s);
    EXPECT_EQ(events.CurrentEventConfig(), nullptr);
    JumpTo({2026, 3, 3});
    Advance(2s);
    EXPECT_EQ(events.CurrentEventSpriteId(), 2);
    // The 5 points collected during the playoff do not carry over into the next event.
    EXPECT_EQ(Balance(Points), 0);
}

TEST_F(SlotEventsTest, TheShippedMilestonesGoOnAndGrowDearerEvenForANewPlayer) {
    configs = ShippedConfig<SlotEventConfigs>("SlotEventConfigs");
    SlotEventsManager& events = Start();
    wallet.Increase(Points, 100'000);
    int lastCost = 1;
    for (const ReachedMilestone& milestone : events.TryGetRewards()) {
        // The exchange stores this cost for the next round while comparing it with the one before,
        // so the costs must rise strictly, the first from above 1.
        EXPECT_GT(milestone.currentEventPoints, std::exchange(lastCost, milestone.currentEventPoints));
        EXPECT_GT(milestone.currentReward, 0);
    }
    EXPECT_GT(events.CurrentStep(), 20);
    EXPECT_FALSE(events.IsEventCompleted());
}

TEST_F(SlotEventsTest, CandiesEarnTheirPhotoOnceAndGoOnCounting) {
    EXPECT_EQ(candy.GetItemsReward(0), 1);
    // An index past the end of the list takes its last entry, 10.
    EXPECT_EQ(candy.GetItemsReward(5), 10);
    const auto& added = Listen<AddCandyTaleItemsSignal>();
    candy.AddEventItems(99);
    EXPECT_FALSE(HasPhoto(1201));
    candy.AddEventItems(1);
    EXPECT_TRUE(HasPhoto(1201));

    // With the photo taken away, going from 100 to 110 does not bring it back: it is granted on
    // reaching 100, not for standing above it.
    GetManager<PhotoManager>().RemovePhotoId(1201);
    candy.AddEventItems(10);
    EXPECT_FALSE(HasPhoto(1201));
    EXPECT_EQ(candy.GetItemsCount(), 110);
    EXPECT_EQ(added.size(), 3U);
}

}  // namespace
}  // namespace hollyfen
