/*
 * Checks how dialog answers turn into hearts, and hearts into levels that pay energy, by firing
 * answer signals at a freshly created controller. The payment signals it sends back are collected
 * in one list, while balances are read from the shared wallet.
 */
#include "game/locations/dialogs/DialogsRewardController.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;

class DialogsRewardTest : public ProgressTest {
public:
    static DialogsRewardController& Start(std::string rewardFormula = "10*({0}+1)", int wrongAnswer = 1) {
        return ManagersHolder::Create<DialogsRewardController>(
            DialogsRewardConfig{{wrongAnswer, 3}, "4+{0}", std::move(rewardFormula)});
    }

    const std::vector<DialogProgressSignal>& paid = Listen<DialogProgressSignal>();
};

TEST_F(DialogsRewardTest, HeartsFillALevelThatPaysEnergy) {
    const auto& rewards = Start();
    Signals::Fire(DialogAnswerSelectedSignal{true});
    EXPECT_EQ(paid.back().progress, 0.75F);
    EXPECT_EQ(paid.back().spinsRewardValue, 0);

    // Two right answers give 6 hearts against a target of 4+0, so progress is 6/4. The level takes
    // 4, and the 2 left count towards 4+1.
    Signals::Fire(DialogAnswerSelectedSignal{true});
    EXPECT_EQ(paid.back().progress, 1.5F);
    EXPECT_EQ(paid.back().spinsRewardValue, 10);
    EXPECT_EQ(Balance(Energy), 10);
    EXPECT_EQ(rewards.DialogProgress(), 2.0F / 5);
}

TEST_F(DialogsRewardTest, SkippedAnswersCompleteOneLevelAtEachCheck) {
    Start().SkipDialogs(9);
    EXPECT_EQ(Balance(Energy), 0);
    // Each new controller settles one level: 9 hearts less 4 leave 5, which the next target of 5
    // uses up.
    Start();
    EXPECT_EQ(Balance(Energy), 10);
    Start();
    EXPECT_EQ(Balance(Energy), 30);
    EXPECT_EQ(Balance(Hearts), 0);
    EXPECT_TRUE(paid.empty());
}

TEST_F(DialogsRewardTest, AnAnswerWorthNothingStillLetsTheDialogGoOn) {
    Start("0", 0);
    Signals::Fire(DialogAnswerSelectedSignal{false});
    EXPECT_EQ(paid.at(0).heartsValue, 0);
}

TEST_F(DialogsRewardTest, FormulasRoundToTens) {
    const std::pair<const char*, int> cases[] = {
        {"round(45)", 40}, {"round(55)", 60}, {"round(-25)", -20}, {"ceiling(41)", 50}, {"ceiling(40)", 40}};
    for (const auto& [formula, energy] : cases) {
        // Hearts above the target make Start pay at once. Halves go to the even ten, so 45 gives
        // 40 but 55 gives 60.
        wallet.SetCurrency(Hearts, 100);
        wallet.SetCurrency(Energy, 0);
        Start(formula);
        EXPECT_EQ(Balance(Energy), energy) << formula;
    }
}

}  // namespace
}  // namespace hollyfen
