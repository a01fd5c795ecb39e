/*
 * Follows the teachers' levels and timed sessions through the bonus manager, including what a save
 * carries over into the next start, and then the conditions under which the room itself opens and
 * shows its tour. A restart is played by quitting one manager for its save and building the next
 * from it, with a changed configuration where a test needs one. Time moves by jumps of the clock,
 * so the ends of sessions can be checked to the minute.
 */
#include "game/common/SecretRoomSignals.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/tutorial/TutorialController.h"
#include "support/game/PlayerTest.h"
#include "support/game/Rebuild.h"

namespace hollyfen {
namespace {

using enum TeacherBonusType;

class TeacherBonusTest : public PlayerTest {
protected:
    // Two short rows replace the first teacher's shipped levels, so that the tests can name exact
    // prices, 10 and 20, and rewards, 2 and 5.
    TeacherBonusTest() { configs.bonusConfigs[0]->levels = {{10, 0, 2}, {20, 0, 5}}; }

    TeacherBonusManager& Start(const std::shared_ptr<TeacherBonusNewSaveContainer2>& save = nullptr) {
        return Rebuild<TeacherBonusManager>(save, configs);
    }

    TeacherBonusConfigs configs = ShippedConfig<TeacherBonusConfigs>("TeacherBonusConfig", ClassTags::Honour);
};

std::array<int, 3> RewardNextAndPrice(const TeacherBonusNew& teacher) {
    return {teacher.Reward(), teacher.GetNextReward(), teacher.UpgradePrice()};
}

TEST_F(TeacherBonusTest, LevelsClimbToTheLastRowAndStop) {
    EXPECT_EQ(TeacherBonusValue(MaxEnergy), 0);
    const auto& levelUps = Listen<TeacherBonusLevelUpSignal>();
    TeacherBonusNew& coach = *Start().GetBonus(MaxEnergy);
    EXPECT_THAT(RewardNextAndPrice(coach), testing::ElementsAre(0, 2, 10));
    coach.LevelUp();
    EXPECT_THAT(RewardNextAndPrice(coach), testing::ElementsAre(2, 5, 20));
    coach.LevelUp();
    // One climb more than there are rows: it changes nothing and fires no signal, which is why two
    // signals are expected below. At the top the next reward repeats the present one and the price
    // is 0.
    coach.LevelUp();
    EXPECT_THAT(RewardNextAndPrice(coach), testing::ElementsAre(5, 5, 0));
    EXPECT_EQ(TeacherBonusValue(MaxEnergy), 5);
    EXPECT_EQ(TeacherBonusValue(Money), 0);

    ASSERT_EQ(levelUps.size(), 2U);
    EXPECT_THAT(levelUps[0].args, testing::FieldsAre(0, 10, 20, MaxEnergy));
    EXPECT_THAT(levelUps[1].args, testing::FieldsAre(0, 20, 0, MaxEnergy));
}

TEST_F(TeacherBonusTest, AnActivationIsLengthenedSurvivesASaveAndEndsOnTheDot) {
    const auto& started = Listen<TeacherBonusStartedSignal>();
    const auto& ended = Listen<TeacherBonusEndedSignal>();
    const DateTime start = Clock::Now();
    auto& first = Start();
    EXPECT_FALSE(first.TryStartBonus(None, 1h, true));
    EXPECT_TRUE(first.TryStartBonus(Money, 15min, false));
    EXPECT_TRUE(first.TryStartBonus(Money, 1h, false));
    // The last argument decides whether a running session grows. The hour above was accepted but
    // added nothing, while these four hours join the first 15 minutes and make 4 hours 15. Growing
    // a session does not announce a second start.
    EXPECT_TRUE(first.TryStartBonus(Money, 4h, true));
    EXPECT_EQ(started.size(), 1U);

    auto& second = Start(Quit<TeacherBonusNewSaveContainer2>(first));
    // Setting the clock back a day must not end the session or change its end, which is a fixed
    // date.
    JumpTo(start - 24h);
    JumpTo(start + 4h + 14min);
    ASSERT_EQ(second.GetCurrentBonuses().size(), 1U);
    EXPECT_EQ(second.GetCurrentBonuses()[0].get(), second.GetBonus(Money));
    JumpTo(start + 4h + 15min);
    EXPECT_TRUE(second.GetCurrentBonuses().empty());
    EXPECT_THAT(ended, testing::ElementsAre(testing::FieldsAre(Money)));
}

TEST_F(TeacherBonusTest, SavedLevelsOutliveAShorterOrMissingConfiguration) {
    auto& first = Start();
    // Nine is beyond the two rows and comes back as level 2. That level is kept even when the
    // configuration shrinks to one row, whose reward then applies.
    first.GetBonus(MaxEnergy)->SetLevel(9);
    first.LvlUp(Money);
    const int nurseBonus = TeacherBonusValue(Money);
    const auto save = Quit<TeacherBonusNewSaveContainer2>(first);

    configs.bonusConfigs[0]->levels = {{10, 0, 3}};
    // Takes Money out of the configuration, so its bonus now lives on from the save alone. Once
    // the save's version is 0 the save is ignored, and Money is gone altogether.
    configs.bonusConfigs.pop_back();
    const TeacherBonusNew& coach = *Start(save).GetBonus(MaxEnergy);
    EXPECT_EQ(coach.CurrentLevel(), 2);
    EXPECT_THAT(RewardNextAndPrice(coach), testing::ElementsAre(3, 3, 0));
    EXPECT_EQ(TeacherBonusValue(Money), nurseBonus);

    save->version = 0;
    EXPECT_EQ(Start(save).GetBonus(Money), nullptr);
    EXPECT_EQ(TeacherBonusValue(MaxEnergy), 0);
}

using SecretRoomTest = PlayerTest;

TEST_F(SecretRoomTest, OpensAfterTheTutorialAtTheThirdStartOrTheEighthStage) {
    // Three starts are enough on their own, but not before the tutorial is finished. With two
    // starts it takes stage 8, and 7 is too few.
    metaProgress.SetPlayerSessionCount(3);
    EXPECT_FALSE(secretRoom.RoomAvailable());
    FinishTutorial();
    EXPECT_TRUE(secretRoom.RoomAvailable());

    metaProgress.SetPlayerSessionCount(2);
    SetProgress(7);
    EXPECT_FALSE(secretRoom.RoomAvailable());
    SetProgress(8);
    EXPECT_TRUE(secretRoom.RoomAvailable());
    storage.PutData("TutorialSpinIndex", 9);
    EXPECT_FALSE(secretRoom.RoomAvailable());
    storage.PutData("TutorialSpinIndex", 10);
    EXPECT_TRUE(secretRoom.RoomAvailable());
    storage.PutData("tEvent_Jackpot", false);
    EXPECT_FALSE(secretRoom.IsTutorialFinished());
}

TEST_F(SecretRoomTest, ItsTourStartsOnlyWhenOpenAndUnseenAndNoOtherEventRuns) {
    const auto& tours = Listen<SecretRoomShowReworkFinish>();
    auto& running = GetManager<TutorialController>().CurrentEvents();
    FinishTutorial();
    secretRoom.TryShowTutorial();
    SetProgress(8);
    // An empty pointer is enough to stand for a running event, as what counts here is that the
    // list is not empty.
    running.push_back(nullptr);
    secretRoom.TryShowTutorial();
    EXPECT_TRUE(tours.empty());

    running.clear();
    secretRoom.TryShowTutorial();
    // Cleared again so that the last call is held back by the completed event, and not by a tour
    // still on the list.
    running.clear();
    CompleteTutorialEvent("SecretRoomRework");
    secretRoom.TryShowTutorial();
    EXPECT_EQ(tours.size(), 1U);
}

}  // namespace
}  // namespace hollyfen
