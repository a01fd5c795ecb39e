/*
 * Tests the true-or-false quiz from a staked answer through reward steps, the change of girls and
 * the bought chest, with restarts in between. A small config gives three girls the same two steps,
 * so one answer can reach a single step or both. Points live in the wallet while questions, steps
 * and turns are saved by the manager, and a restart rebuilds it from that save. The end checks the
 * divided progress bar and the shipped quiz config.
 */
#include "engine/ui/Label.h"
#include "game/collection/CollectionWindows.h"
#include "game/common/PhotoConfig.h"
#include "game/minigames/MinigameWindows.h"
#include "game/minigames/true_false/DividedProgress.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "game/minigames/true_false/TrueOrFalseEventManager.h"
#include "game/minigames/true_false/ui/TurnTimer.h"
#include "platform/store/DesktopStoreFront.h"
#include "platform/store/Store.h"
#include "platform/translation/Translation.h"
#include "support/game/ProgressTest.h"
#include "support/game/Rebuild.h"
#include "support/game/ShippedConfig.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;

constexpr std::string_view ChestProduct = "com.velkor.hollyfen.quizchest";
constexpr std::string_view QuizWindow = WindowsList::TrueFalseWindow;
constexpr std::string_view StepWindow = WindowsList::TrueFalseProgressRewardWindow;

TrueFalseConfig SmallQuiz() {
    // Steps stand at 10 and 20 points. Thirty questions are more than the twenty remembered ones,
    // so a fresh question can always be found.
    const TrueFalseConfig::GirlsConfig girl{
        .rewardSteps = {{10, {{RewardType::Money, 100}, {RewardType::Energy, 1}}},
                        {20, {{RewardType::Money, 200}, {RewardType::Chest, 1}, {RewardType::Photo, 1206}}}},
        .answers = std::vector(30, 0)};
    // A right answer normally pays its bet, but a bet of 5 pays 50, enough to pass both steps at
    // once.
    return {.productId = std::string(ChestProduct),
            .girlsConfigs = {{1, girl}, {2, girl}, {3, girl}},
            .localizationFormat = "Q{0}",
            .betRewards = {{5, 50}},
            .chestConfig = {.minMoney = 10, .maxMoney = 11, .minEnergy = 3, .maxEnergy = 4}};
}

class QuizTest : public ProgressTest {
public:
    QuizTest() {
        StubWindows({QuizWindow, StepWindow, WindowsList::TrueOrFalseChestWindow, WindowsList::ChestOpenWindow});
        UnlockCollection();
    }

    // Storage is reloaded first, so the new manager sees only what was saved. The pointer must be
    // moved to the new manager because tests go on using it, and rewards still owed are paid last,
    // as at a start.
    void Restart() {
        ReloadStorage();
        quiz = &Rebuild<TrueFalseManager>(SmallQuiz(), Saved<TrueFalseManager::SaveContainer>(*quiz));
        windows.CloseAllWindows();
        OwedRewards::PayLeftovers();
    }

    GameWindowContext Play(int bet) {
        // The task is kept so that a test can ask whether the whole show has ended, which may be
        // later than the closing of the quiz window.
        playing = quiz->ShowWindow(bet);
        return AwaitWindow(QuizWindow).Get<GameWindowContext>(0);
    }

    WindowArgs Dismiss(std::string_view key) {
        // The arguments are taken out before the window is closed, so they can still be examined
        // afterwards.
        WindowArgs args = AwaitWindow(key);
        windows.Close(key);
        return args;
    }

    TrueFalseManager* quiz = &ManagersHolder::Create<TrueFalseManager>(SmallQuiz(), nullptr);
    Task<> playing;
};

TEST_F(QuizTest, AnswersStakeTheBetAndNeverGoBelowZero) {
    const GameWindowContext question = Play(3);
    EXPECT_TRUE(question.isYesRightAnswer);
    // The callbacks return the change in points. At zero there is nothing to lose, and with 2
    // points a lost bet of 3 takes only 2.
    EXPECT_EQ(question.onNoClicked(), 0);
    EXPECT_EQ(question.onYesClicked(), 3);
    wallet.SetCurrency(TrueFalseCurrency, 2);
    EXPECT_EQ(question.onNoClicked(), -2);
    windows.Close(QuizWindow);
    EXPECT_EQ(Play(5).onYesClicked(), 50);
}

TEST_F(QuizTest, NoQuestionRepeatsWithinTwentyEvenAcrossStarts) {
    std::vector<std::string> asked;
    for (int i = 0; i < 100; ++i) {
        asked.push_back(quiz->GetGameContext().localizationFormat);
        // Looks at the newest question and up to twenty before it; a count of 1 means that it
        // matches none of those. For the first question the range holds just itself.
        EXPECT_EQ(std::count(asked.end() - std::min(i + 1, 21), asked.end(), asked.back()), 1);
        // Restarting every seventh question, far more often than the memory of twenty fills up,
        // shows that the memory is saved too.
        if (i % 7 == 0) {
            Restart();
        }
    }
    EXPECT_EQ(Saved<TrueFalseManager::SaveContainer>(*quiz)->questionsList.size(), 20U);
}

TEST_F(QuizTest, StepsReachedTogetherArePaidInTurnAndTheLastBringsTheNextGirl) {
    const auto& checkpoints = Listen<ShowTrueFalseText>();
    // 50 points pass the steps at 10 and 20 together, and the second is the girl's last.
    const int change = Play(5).onYesClicked();
    EXPECT_TRUE(quiz->IsReward(change));
    const Task<> check = quiz->CheckResult(change);
    // The next girl and the wiped points are in place before any reward window is dismissed, so
    // quitting in the middle cannot earn the same steps again.
    EXPECT_EQ(quiz->CurrentGirlId(), 2);
    EXPECT_EQ(Balance(TrueFalseCurrency), 0);

    EXPECT_THAT(Dismiss(StepWindow).Get<std::vector<std::string>>(0), testing::ElementsAre("100", "1"));
    EXPECT_EQ(Balance(Money), 100);
    EXPECT_EQ(Dismiss(StepWindow).Get<RewardType>(1), RewardType::Photo);
    // The second step also holds a chest, so the check waits for the chest window too.
    EXPECT_FALSE(check.IsDone());
    Dismiss(WindowsList::ChestOpenWindow);
    EXPECT_TRUE(check.IsDone());
    EXPECT_EQ(checkpoints.size(), 1U);

    Restart();
    // 100 + 200: the restart neither repeats a step nor leaves one out.
    EXPECT_EQ(Balance(Money), 300);
    EXPECT_TRUE(photos.Messages().at(0).isRead);
}

TEST_F(QuizTest, StepsStillUnpaidSurviveQuitting) {
    // Both steps are reached, but the first reward window is left open and the restart has to pay
    // for the two of them.
    quiz->CheckResult(Play(5).onYesClicked());
    AwaitWindow(StepWindow);
    Restart();
    EXPECT_EQ(Balance(Money), 300);
    EXPECT_TRUE(photos.IsPhotoUnlocked(1206));
}

TEST_F(QuizTest, ClosingTheWindowBeforeTheCheckStillTakesTheStep) {
    // A bet of 10 has no special reward and pays 10, which is exactly the first threshold and
    // already counts as reaching it.
    Play(10).onYesClicked();
    windows.Close(QuizWindow);
    // Closing the quiz starts the check for a step, so the show goes on until the reward window is
    // dismissed.
    EXPECT_FALSE(playing.IsDone());
    Dismiss(StepWindow);
    EXPECT_TRUE(playing.IsDone());
    EXPECT_EQ(Balance(Money), 100);
}

TEST_F(QuizTest, QuittingBeforeTheCheckPaysTheStepBeforeThePointsAreWiped) {
    Play(10).onYesClicked();
    Restart();
    // Longer than a twelve-hour turn, so the girl changes and her points are wiped. The step must
    // be paid from those points first.
    clock.Advance(13h);
    StepFrames(2);
    EXPECT_EQ(Balance(Money), 100);
    EXPECT_EQ(quiz->CurrentGirlId(), 2);
}

TEST_F(QuizTest, QuittingBeforeTheCheckPaysTheStepOnceAtTheNextStart) {
    Play(10).onYesClicked();
    Restart();
    StepFrames(2);
    EXPECT_EQ(Balance(Money), 100);
    // Index 0 is the first step, now marked as taken. The second restart relies on that mark, as
    // the 10 points alone would earn the step again.
    EXPECT_EQ(quiz->RewardIdTaken(), 0);
    Restart();
    StepFrames(2);
    EXPECT_EQ(Balance(Money), 100);
    EXPECT_EQ(quiz->CurrentGirlId(), 1);
}

TEST_F(QuizTest, GirlsTakeTurnsFromTheFirstQuizButNotUnderAnOpenWindow) {
    // Time spent before the first quiz starts no turn, so even 100 hours leave the first girl in
    // place.
    clock.Advance(100h);
    StepFrames(2);
    Play(3).onYesClicked();
    clock.Advance(100h);
    StepFrames(2);
    // Her turn ran out long ago, but the change waits until the window is closed. The next girl
    // then starts with no points and a full twelve hours.
    EXPECT_EQ(quiz->CurrentGirlId(), 1);

    windows.Close(QuizWindow);
    StepFrames(3);
    EXPECT_EQ(quiz->CurrentGirlId(), 2);
    EXPECT_EQ(Balance(TrueFalseCurrency), 0);
    EXPECT_NEAR(quiz->TimeLeft().TotalHours(), 12, 0.01);
}

TEST_F(QuizTest, TheEntrysTimerShowsTheHostsTurnOnlyWhileItRuns) {
    Label& timer = Show("<Label/>").Require<Label>();
    FollowQuizTurn(timer, true);
    const auto shows = [&](std::string_view time) { return Translate("Body/Timeleft") + " " + std::string(time); };

    // No turn runs before the first quiz, however long the game has been played.
    clock.Advance(100h);
    StepFrames(2);
    EXPECT_EQ(timer.Text(), "--:--:--");

    Play(3);
    clock.Advance(90min);
    StepFrames(1);
    // 12 hours less 90 minutes is 10:30:00, and the frame stepped afterwards takes it just below
    // that.
    EXPECT_EQ(timer.Text(), shows("10:29:59"));
    Restart();
    StepFrames(1);
    EXPECT_EQ(timer.Text(), shows("10:29:59"));

    // Under the open quiz the host stays past her twelve hours, and the time is not shown as running.
    Play(3);
    // With the 90 minutes from before, 12.5 hours have passed, half an hour more than the turn.
    clock.Advance(11h);
    StepFrames(2);
    EXPECT_EQ(timer.Text(), "--:--:--");
    windows.Close(QuizWindow);
    StepFrames(3);
    EXPECT_EQ(quiz->CurrentGirlId(), 2);
    EXPECT_EQ(timer.Text(), shows("11:59:59"));
}

TEST_F(QuizTest, RunsFromTheSecondLocationUntilThreeGirlsAreCompleted) {
    storage.PutData("TutorialSpinIndex", 10);
    EXPECT_FALSE(quiz->IsEventActive());
    CompleteLocations(1);
    for (int girl = 0; girl < 3; ++girl) {
        EXPECT_TRUE(quiz->IsEventActive());
        // 20 points reach the last step, so each round completes one girl. The restart clears the
        // open windows and pays what is owed before the next round.
        wallet.SetCurrency(TrueFalseCurrency, 20);
        quiz->CheckResult(1);
        Restart();
    }
    EXPECT_FALSE(quiz->IsEventActive());
}

TEST_F(QuizTest, AChestIsPaidByItsPurchaseAndItsQuestionsAreKeptAcrossStarts) {
    Store::Current().ReleaseCompletions();
    Store::Current().InitiatePurchase(std::string(ChestProduct));
    // The rolls are queued before the store answers because the chest's contents are drawn when
    // the purchase completes: 10 coins, then 3 and 3.
    random.QueueInts({10, 3, 3});
    DesktopStoreFront::Current().Answer(true);
    StepFrames();
    EXPECT_EQ(Balance(Money), 10);

    const Task<int> chest = quiz->OpenChest();
    const WindowArgs args = AwaitWindow(WindowsList::TrueOrFalseChestWindow);
    EXPECT_EQ(args.Get<std::vector<int>>(0), (std::vector{3, 10, 3}));
    // Runs the window's callback, which finishes the opening with the number of questions won. The
    // coins came with the purchase, so the balance does not move again.
    args.Get<Action>(1)();
    EXPECT_EQ(chest.Result(), 3);
    EXPECT_EQ(Balance(Money), 10);

    quiz->AnsweredOneQuestion();
    Restart();
    Play(1);
    // Three questions less the one answered leave 2, and that count has to come through the
    // restart.
    EXPECT_EQ(quiz->GameCount(), 2) << "a slot triple adds none while some are in hand";
}

TEST_F(QuizTest, TheEarlierManagerRestsForTwelveHours) {
    // The temporary manager is gone at the end of this statement, so the next one can know of the
    // rest only from what was stored.
    TrueOrFalseEventManager(TrueOrFalseEventConfig{}).OnGirlCompleted();
    const TrueOrFalseEventManager reloaded(TrueOrFalseEventConfig{});
    EXPECT_FALSE(reloaded.IsEventActive());
    clock.Advance(12h);
    EXPECT_TRUE(reloaded.IsEventActive());
}

TEST(DividedProgressTest, EachStepTakesAnEqualShareOfTheBarHoweverManyPointsItSpans) {
    const std::vector<float> thresholds{10, 30, 60};
    // Three thresholds give each step a third of the bar. 20 lies halfway between 10 and 30, so it
    // stands at 1/3 + 1/6 = 0.5. A value equal to a threshold has passed it, and 75 stays at the
    // full bar.
    const struct {
        float value;
        float position;
        int passed;
    } cases[] = {
        {0, 0.0F, 0},      {5, 1.0F / 6, 0},  {10, 1.0F / 3, 1}, {20, 0.5F, 1},
        {30, 2.0F / 3, 2}, {45, 5.0F / 6, 2}, {60, 1.0F, 3},     {75, 1.0F, 3},
    };
    for (const auto& [value, position, passed] : cases) {
        EXPECT_FLOAT_EQ(DividedProgress(thresholds, value), position) << value;
        EXPECT_EQ(DividesPassed(thresholds, value), passed) << value;
    }
    EXPECT_FLOAT_EQ(DividedProgress(std::vector<float>{100}, 25), 0.25F);
}

TEST(ShippedQuizTest, EveryStepPaysCoinsThenEnergyAtMostOneChestAndAPhotoThatTheChatsKnow) {
    const auto quiz = ShippedConfig<TrueFalseConfig>("TrueFalseConfig");
    const auto photos = ShippedConfig<PhotoConfig>("PhotoConfig");
    ASSERT_EQ(quiz.girlsConfigs.size(), 3U);
    for (const auto& [girl, host] : quiz.girlsConfigs) {
        EXPECT_GE(host.answers.size(), 30U) << girl;
        ASSERT_EQ(host.rewardSteps.size(), 4U) << girl;
        for (const RewardStep& step : host.rewardSteps) {
            std::vector<RewardType> shown;
            for (const Reward& reward : step.rewards) {
                // Only coins and energy are collected, so the comparison after the loop demands
                // one of each, in that order, wherever a chest or photo stands among them.
                if (reward.type == RewardType::Money || reward.type == RewardType::Energy) {
                    shown.push_back(reward.type);
                }
                // For a photo the amount is not a quantity but the id of the message, which has to
                // exist in the photo config.
                if (reward.type == RewardType::Photo) {
                    EXPECT_TRUE(
                        std::ranges::any_of(photos.messages, [&](const auto& m) { return m.id == reward.amount; }))
                        << "photo " << reward.amount;
                }
            }
            EXPECT_THAT(shown, testing::ElementsAre(RewardType::Money, RewardType::Energy)) << girl;
            EXPECT_LE(std::ranges::count(step.rewards, RewardType::Chest, &Reward::type), 1) << girl;
            EXPECT_LE(std::ranges::count(step.rewards, RewardType::Photo, &Reward::type), 1) << girl;
        }
    }
}

}  // namespace
}  // namespace hollyfen
