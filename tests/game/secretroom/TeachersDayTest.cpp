/*
 * Checks the task board of the teachers' day and the weekly event around it. Tasks count game
 * signals while they are on the board, and collecting one pays its coins and draws another in its
 * stead. The event opens by the calendar for players with enough spins, and its reset empties the
 * board and moves on to the next teacher. The second fixture builds on the first, so the event's
 * tests run with a real board.
 */
#include "game/common/CollectionSignals.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/config/ConfigManager.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/secretroom/teachersday/TeachersDayManager.h"
#include "platform/Device.h"
#include "support/game/PlayerTest.h"
#include "support/game/ShippedConfig.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

class TaskBoardTest : public PlayerTest {
protected:
    TaskBoardTest() {
        // The event managers are in place before a TaskManager is made, so tasks tied to other
        // events can be judged from the start.
        ManagersHolder::Create<CandyTaleEventManager>(CandyTaleEventConfig{});
        ManagersHolder::Create<SlotEventsManager>(ShippedConfig<SlotEventConfigs>("SlotEventConfigs")).Init(nullptr);
    }

    // Names given here become a saved board in that order, each with a count of 0. Without names
    // the save is still there, but its board is empty.
    TaskManager& Start(std::initializer_list<std::string> savedBoard = {}) {
        const auto save = std::make_shared<TaskManager::SaveContainer>();
        for (const std::string& name : savedBoard) {
            save->activeTasks.push_back(std::make_shared<TaskData>(TaskData{name, 0}));
        }
        return ManagersHolder::Create<TaskManager>(config, save);
    }

    template <class Read>
    static auto Board(Read read) {
        // Asks for the current manager instead of keeping a reference, so that after a restart
        // within a test the new board is read. An active entry carries a name and a count; the
        // task's rules are looked up by that name, which must be in the catalogue.
        const auto& tasks = GetManager<TaskManager>();
        std::vector<decltype(read(*tasks.Tasks()[0]))> column;
        for (const auto& entry : tasks.ActiveTasks()) {
            column.push_back(read(*tasks.FindTask(entry->name)));
        }
        return column;
    }
    static auto Names() {
        return Board([](const QuestTask& task) { return task.Name(); });
    }
    static auto Difficulties() {
        return Board([](const QuestTask& task) { return task.Config().difficulty; });
    }
    static auto Amounts() {
        return Board([](const QuestTask& task) { return task.Amount(); });
    }

    TaskConfig config = ShippedConfig<TaskConfig>("TaskConfig");
};

TEST_F(TaskBoardTest, ABoardIsDrawnOnceAndOnlyItsFirstEasyTaskTurnsHard) {
    TaskManager& tasks = Start();
    EXPECT_EQ(tasks.Tasks().size(), 23U);
    tasks.RegisterTasks();
    const auto drawn = Names();
    tasks.RegisterTasks();
    EXPECT_EQ(Names(), drawn);
    EXPECT_THAT(Difficulties(), ElementsAre(0, 0, 1, 1));

    for (int round = 0; round < 40; ++round) {
        // Taken by value, so that it still stands for the old task once the board has changed.
        // Offering it a second time must pay nothing and return null.
        const auto entry = tasks.ActiveTasks()[0];
        EXPECT_NE(tasks.CollectReward(entry)->name, entry->name);
        EXPECT_EQ(tasks.CollectReward(entry), nullptr);
        const auto names = Names();
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), 4U);
        EXPECT_THAT(Board([](const QuestTask& task) { return task.Condition(); }), testing::Each(true));
    }
    EXPECT_THAT(Difficulties(), ElementsAre(2, 0, 1, 1));
    const auto& coins = config.rewards;
    // The 40 rewards come from the first place alone: 11 at difficulty 0, 20 at difficulty 1 and 9
    // at difficulty 2. The other three places keep the difficulty they were drawn with.
    EXPECT_EQ(Balance(TavelCurrencyType::TeachersDayCoins), 11 * coins[0] + 20 * coins[1] + 9 * coins[2]);
}

TEST_F(TaskBoardTest, EachKindCountsItsOwnSignalAndResumesAfterASave) {
    using enum SlotMachineItem;
    TaskManager& first = Start({"SpinSlotMachineTask", "CollectBucksTask", "GetEnergyTask", "OpenChestTask"});
    Spin(2);
    Signals::Fire(SpinCompletedSignal{1, {Money, Money, Money}});
    Signals::Fire(SpinCompletedSignal{1, {Money, Money, Wallet}});
    Signals::Fire(OnSlotRewarded{Wallet});
    // Counts as one chest: the number inside the signal is not added to the task.
    Signals::Fire(OpenChestsSignal{5});
    EXPECT_THAT(Amounts(), ElementsAre(2, 1, 0, 1));
    // A task in the catalogue but not on the board stays at 0 while the signals pass.
    EXPECT_EQ(first.FindTask("WheelAnyMoneyTask")->Amount(), 0);

    ManagersHolder::Create<TaskManager>(config, Quit<TaskManager::SaveContainer>(first));
    Spin();
    Signals::Fire(OnSlotRewarded{Energy});
    EXPECT_THAT(Amounts(), ElementsAre(3, 1, 1, 1));
}

TEST_F(TaskBoardTest, ACountOvershootsOnceButJackpotsRiseOnInSilence) {
    // The limits are set before Start, which hands the configuration to the manager.
    config.tasks["CollectBallTask"].maxAmount = 10;
    config.tasks["CollectJackpotTask"].maxAmount = 1;
    Start({"CollectBallTask", "CollectJackpotTask"});
    const auto& updates = Listen<TaskUpdatedSignal>();
    for (const int points : {8, 5, 7}) {
        Signals::Fire(CollectEventRewardSignal{points});
        Signals::Fire<CollectJackpotSignal>();
    }
    // The points go from 8 to 13, past the limit of 10, and the 7 that follow are dropped because
    // the task is already full. Jackpots run on to 3 over a limit of 1, yet both updates belong to
    // the ball task.
    EXPECT_THAT(Amounts(), ElementsAre(13, 3));
    ASSERT_EQ(updates.size(), 2U);
    EXPECT_THAT(updates[1].progressData, testing::FieldsAre(8, 13, testing::NotNull()));
}

TEST_F(TaskBoardTest, TasksThatMayNotBeOnTheBoardAreReplacedInOneCheck) {
    SetProgress(4);
    Start({"AddCandyTaleTask", "PlayCardGameTask", "CollectBallTask", "AddCrownTournamentTask"}).UpdateTasks();
    // It began in second place and moved up when the task before it was taken out. One call is
    // enough to leave four tasks whose conditions hold.
    EXPECT_EQ(Names()[0], "PlayCardGameTask");
    EXPECT_THAT(Board([](const QuestTask& task) { return task.Condition(); }), ElementsAre(true, true, true, true));
}

TEST_F(TaskBoardTest, AThinOrBrokenCatalogueStillWorks) {
    config.tasks.clear();
    config.tasks["SpinSlotMachineTask"].maxAmount = 1;
    config.tasks["NoSuchTask"].maxAmount = 1;
    config.tasks["GiveGiftTask"].difficulty = 7;
    TaskManager& tasks = Start({"GiveGiftTask"});
    // Neither the unknown name nor the difficulty of 7 makes a usable task, so the saved
    // GiveGiftTask falls off the board as well.
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_TRUE(tasks.ActiveTasks().empty());

    tasks.RegisterTasks();
    Spin();
    tasks.CollectReward(tasks.ActiveTasks()[0]);
    // With one task in the catalogue the collected task has to follow itself, starting again from
    // 0.
    EXPECT_THAT(Names(), ElementsAre("SpinSlotMachineTask"));
    EXPECT_THAT(Amounts(), ElementsAre(0));

    TaskManager unconfigured(std::nullopt, nullptr);
    unconfigured.Reset();
    unconfigured.RegisterTasks();
    EXPECT_TRUE(unconfigured.ActiveTasks().empty());
}

class TeachersDayTest : public TaskBoardTest {
protected:
    /// One more after each weekly reset.
    std::optional<int> Teacher() const { return storage.TryGetData<int>("TeacherDayId"); }

    // Initialised in this order, so the board and the configuration folder are in place when the
    // event's manager is made.
    TaskManager& tasks = Start();
    ConfigManager& configs = ManagersHolder::Create<ConfigManager>(ShippedConfigFolder);
    TeachersDayManager& day = ManagersHolder::Create<TeachersDayManager>();
};

TEST_F(TeachersDayTest, ThePaidChestNeedsNoWindow) {
    std::vector<TeachersDayChestOpenedSignal> chests;
    Signals::Subscribe<TeachersDayChestOpenedSignal>(
        day, [&](const TeachersDayChestOpenedSignal& chest) { chests.push_back(chest); });
    // Read before the purchase, since the chest adds to what the player already holds.
    const BigInteger money = Balance(TavelCurrencyType::Money);
    const BigInteger energy = Balance(TavelCurrencyType::Energy);
    Buy("teacherschest");

    ASSERT_EQ(chests.size(), 1U);
    EXPECT_GT(std::min({chests[0].money, chests[0].energy, chests[0].coins}), 0);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + chests[0].money);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), energy + chests[0].energy);
    EXPECT_EQ(Balance(TavelCurrencyType::TeachersDayCoins), chests[0].coins);
}

TEST_F(TeachersDayTest, TheWeekendOpensFromFiftySpinsAndResetsWhenMondayEnds) {
    // One spin short, so the event stays closed even on a Saturday. The next spin makes fifty and
    // meets the condition.
    Spin(49);
    JumpTo({2026, 3, 7, 12});
    EXPECT_FALSE(day.IsActive());
    Spin();
    tasks.RegisterTasks();
    // Values that differ from a fresh start, so that what the reset clears and what it leaves can
    // be told apart.
    storage.PutData("TeachersDaySpins", 4);
    storage.PutData("TeachersDayClothes_2", std::vector{1});
    storage.PutData("TeachersDayCollectedRewards_2", std::vector{1});

    // The opening moment itself is still closed and one second later is open. By one o'clock on
    // Monday the event is closed again, but nothing is reset until that day is over, so the board
    // still holds its four tasks after the loop.
    for (const auto& [now, open] : {std::pair{DateTime(2026, 3, 6, 11), false},
                                    {DateTime(2026, 3, 6, 11, 0, 1), true},
                                    {DateTime(2026, 3, 9, 0), true},
                                    {DateTime(2026, 3, 9, 13), false},
                                    {DateTime(2026, 3, 9, 23, 59, 59), false}}) {
        JumpTo(now);
        EXPECT_EQ(day.IsActive(), open) << now;
    }
    EXPECT_EQ(tasks.ActiveTasks().size(), 4U);

    JumpTo({2026, 3, 10});
    // Several frames on the new day still make one reset, so the teacher's number is 1 and no
    // higher. The clothes are emptied, while the collected rewards stay.
    StepFrames(3);
    EXPECT_EQ(Teacher(), 1);
    EXPECT_TRUE(tasks.ActiveTasks().empty());
    EXPECT_EQ(storage.TryGetData<int>("TeachersDaySpins"), 0);
    EXPECT_TRUE(storage.TryGetData<std::vector<int>>("TeachersDayClothes_2")->empty());
    EXPECT_FALSE(storage.TryGetData<std::vector<int>>("TeachersDayCollectedRewards_2")->empty());
}

TEST_F(TeachersDayTest, AnyMoveIntoAnotherPeriodResetsOnce) {
    Spin(50);
    JumpTo({2026, 3, 4});
    EXPECT_EQ(Teacher(), std::nullopt);
    JumpTo({2026, 3, 25});
    // Three weeks in one jump count as one reset and not three. Going back counts as well, since
    // what matters is that the period differs.
    EXPECT_EQ(Teacher(), 1);
    JumpTo({2026, 3, 4});
    EXPECT_EQ(Teacher(), 2);
}

TEST_F(TeachersDayTest, FollowsUtcExceptInADebugBuild) {
    Spin(50);
    clock.SetUtcOffset(3h);
    // Noon on the local clock is nine o'clock in UTC, before the opening at eleven. A debug build
    // goes by the local clock, for which the event is already open.
    JumpTo({2026, 3, 6, 12});
    EXPECT_FALSE(day.IsActive());
    Device::Current().isDebugBuild = true;
    StepFrames();
    EXPECT_TRUE(day.IsActive());
}

}  // namespace
}  // namespace hollyfen
