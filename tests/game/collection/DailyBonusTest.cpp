/*
 * Takes the daily bonus wheel through whole spins: RewardIndex draws a sector, Spin starts it, and
 * SpinFinished, ApplyReward and Collect end it, in that order. A clock moved by hand, queued
 * random numbers and reloaded storage let a spin be timed, cut off and taken up by a new manager.
 * The last two tests watch LocationBlock instead, which counts the play time that opens the bonus
 * container.
 */
#include "game/collection/daily/DailyBonusManager.h"
#include "game/collection/daily/LocationBlock.h"
#include "game/tutorial/TutorialController.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum DailyBonusState;
using enum TavelCurrencyType;

class DailyBonusTest : public ProgressTest {
public:
    static DailyBonusManager* Start() {
        // Two sectors, paying 100 with a weight of 50 and 1000 with a weight of 30. StartSpin
        // queues a roll of 0, which lands in the first.
        return &ManagersHolder::Create<DailyBonusManager>(DailyBonusConfig{.attemptsCount = 1,
                                                                           .resetInHours = 24,
                                                                           .normalCoefficient = 1,
                                                                           .coefficientForCurrency = 5,
                                                                           .formula = "{0}*{2}*{3}",
                                                                           .rewards = {{100, 50}, {1000, 30}}});
    }

    /// As the start-up does: the managers, then what an earlier run left owing.
    void Restart() {
        // The order matters: the new manager has to start from the reloaded storage, and leftovers
        // are paid once it is there. The old pointer must not be used after Start, so wheel is set
        // anew.
        ReloadStorage();
        wheel = Start();
        OwedRewards::PayLeftovers();
    }

    void StartSpin() {
        random.QueueInts({0});
        wheel->RewardIndex();
        wheel->Spin();
    }

    void FinishSpin() const {
        wheel->SpinFinished();
        wheel->ApplyReward();
        wheel->Collect();
    }

    DailyBonusManager* wheel = Start();
};

TEST_F(DailyBonusTest, AFreeSpinStartsThePeriodAndAPaidOneLeavesIt) {
    CompleteLocations(1);
    EXPECT_EQ(wheel->State(), IdleFree);
    StartSpin();
    clock.Advance(10s);
    FinishSpin();
    EXPECT_EQ(Balance(Money), 200);
    // A finished spin starts the period at its end: ten seconds went by during the spin, and the
    // full 24 hours are still left.
    EXPECT_EQ(wheel->GetTimeLeft(), 24h);

    clock.Advance(4h);
    StartSpin();
    FinishSpin();
    Restart();
    // Both spins land on 100, and one finished location doubles it. The free spin pays 100 * 1 * 2
    // = 200, the paid one 100 * 5 * 2 = 1000. The paid one leaves the period alone, so 24 - 4 = 20
    // hours remain even after a restart.
    EXPECT_EQ(Balance(Money), 200 + 1000);
    EXPECT_EQ(wheel->GetTimeLeft(), 20h);
    EXPECT_EQ(wheel->State(), IdleTimer);

    clock.Advance(20h);
    // The result is dropped: the call is made so that the manager notices the period is over
    // before its state is read.
    wheel->GetTimeLeft();
    EXPECT_EQ(wheel->State(), IdleFree);
}

TEST_F(DailyBonusTest, APaidSpinThatOutlastsThePeriodLeavesTheFreeOne) {
    StartSpin();
    FinishSpin();
    // One second is left, so this spin is a paid one. It ends four seconds after the period does,
    // and must neither use up the free spin nor start a new period.
    clock.Advance(24h - 1s);
    StartSpin();
    clock.Advance(5s);
    FinishSpin();
    wheel->GetTimeLeft();
    EXPECT_EQ(wheel->State(), IdleFree);
}

TEST_F(DailyBonusTest, AnInterruptedSpinIsPaidOnceAndUsesUpItsPeriod) {
    StartSpin();
    clock.Advance(1h);
    Restart();
    Restart();
    EXPECT_EQ(Balance(Money), 100);
    // A spin cut off counts its period from its start, an hour ago, so 23 hours are left.
    EXPECT_EQ(wheel->GetTimeLeft(), 23h);
}

TEST_F(DailyBonusTest, ARollBeyondTheSectorsPicksAnyOne) {
    // Rolls up to 50 fall in sector 0 and 51 to 80 in sector 1. A roll beyond 80 draws a second
    // number, the sector itself: 81 then 0 gives sector 0, 99 then 1 gives sector 1. Seven numbers
    // therefore make five results.
    random.QueueInts({50, 51, 80, 81, 0, 99, 1});
    for (const int sector : {0, 1, 1, 0, 1}) {
        EXPECT_EQ(wheel->RewardIndex(), sector);
    }
}

TEST_F(DailyBonusTest, ItsContainerOpensAfterSixMinutesOfPlayPastTheTutorial) {
    auto& tutorial = ManagersHolder::Create<TutorialController>();
    const auto& unlocks = Listen<DailyBonusUnlockedSignal>();
    // Two seconds short of the 360 needed. The three seconds during the tutorial do not count, the
    // next 1.9 reach 359.9, and one more second passes the mark.
    storage.PutData("GameTimeKey", 358.0F);
    const auto& block = Show("<LocationBlock/>").Require<LocationBlock>();
    Advance(3s);
    tutorial.SkipTutorial();
    Advance(1.9s);
    EXPECT_FALSE(block.IsLocationAvailable(ContainerType::DailyBonus));
    EXPECT_TRUE(block.IsLocationAvailable(ContainerType::Location));

    Advance(1s);
    EXPECT_TRUE(block.IsLocationAvailable(ContainerType::DailyBonus));
    EXPECT_EQ(unlocks.size(), 1U);
    EXPECT_GT(storage.TryGetData<float>("GameTimeKey"), 360.0F);
}

TEST_F(DailyBonusTest, ThePlayTimeIsStoredAsItIsCountedWithoutAChangeOfTheStorageEachFrame) {
    ManagersHolder::Create<TutorialController>().SkipTutorial();
    storage.PutData("GameTimeKey", 100.0F);
    const auto& block = Show("<LocationBlock/>").Require<LocationBlock>();
    Advance(1s);
    // Taken once counting is under way: over the next two seconds the stored time must grow to
    // about 103 while the revision stands still.
    const auto revision = storage.Revision();
    Advance(2s);
    EXPECT_EQ(storage.Revision(), revision);
    EXPECT_NEAR(*storage.TryGetData<float>("GameTimeKey"), 103.0F, 0.1F);

    // A value put in its place, as a load does, is counted over from the block's own.
    storage.PutData("GameTimeKey", 5.0F);
    // The block goes on from its own 103 to 104 and writes over the 5, which leaves 360 - 104 =
    // 256 seconds to wait.
    Advance(1s);
    EXPECT_NEAR(*storage.TryGetData<float>("GameTimeKey"), 104.0F, 0.1F);
    EXPECT_NEAR(block.TimeToOpen().count(), 256.0, 0.1);
}

}  // namespace
}  // namespace hollyfen
