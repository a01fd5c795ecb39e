/*
 * Checks the rules of the dice game: the rolls, the draw that decides the winner, the rewards, the
 * stored stage of a girl, and whether the shipped configuration fits the locations and the model.
 * Each test gets a fresh copy of the shipped configuration and edits it before handing it to the
 * simulator's Init. Where the outcome hangs on chance, the draws are queued beforehand.
 */
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAsset.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/minigames/dice/DiceGameSimulator.h"
#include "game/minigames/dice/DiceRecords.h"
#include "support/core/ScriptedRandom.h"
#include "support/game/RulesTest.h"
#include "support/game/ShippedConfig.h"

namespace hollyfen {
namespace {

class DiceRulesTest : public RulesTest {
public:
    DiceGameConfig config = ShippedConfig<DiceGameConfig>("DiceGameConfig");
    DiceGameSimulator simulator;
    ScriptedRandom draws;
};

TEST_F(DiceRulesTest, TheWinnerAlwaysHasTheHigherTotalOnRealFaces) {
    simulator.Init(0, config, false);
    std::set<int> faces;
    for (int turn = 0; turn < 4000; ++turn) {
        const bool isPlayerWin = turn % 2 == 0;
        const DiceValues dice = simulator.GenerateDiceValues(isPlayerWin);
        // The first two dice are the player's and the last two the opponent's: 5 and 4 against 2
        // and 6 give a lead of 1. A tie gives 0 and fails for either winner.
        const int lead = dice[0] + dice[1] - dice[2] - dice[3];
        ASSERT_GT(isPlayerWin ? lead : -lead, 0);
        faces.insert(dice.begin(), dice.end());
    }
    // Comparing whole sets catches both a face outside 1 to 6 and one that was not rolled in any
    // turn.
    EXPECT_EQ(faces, (std::set{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(simulator.TestDiceValuesGenerator(100));
}

TEST_F(DiceRulesTest, ADrawBelowTheRateOfTheStageWins) {
    config.winRates = {90, 40, 10};
    config.payerWinRates = {95, 70};
    struct Case {
        int stage;
        bool isPayer;
        int rate;
    };
    // The payers' list has just two rates, so stage 2 falls back on the last of them, 70.
    for (const auto [stage, isPayer, rate] : {Case{0, false, 90}, {2, false, 10}, {0, true, 95}, {2, true, 70}}) {
        simulator.Init(stage, config, isPayer);
        // The comparison is strict: at a rate of 90, a draw of 89 wins and a draw of 90 loses.
        draws.QueueInts({rate - 1, rate});
        EXPECT_TRUE(simulator.GenerateWinner()) << rate;
        EXPECT_FALSE(simulator.GenerateWinner()) << rate;
    }
}

TEST_F(DiceRulesTest, AGuaranteeWinsOneHopelessTurn) {
    // No draw lies below a rate of 0, so the win can come from the guarantee alone, and the loss
    // after it shows that one turn uses it up.
    config.winRates = {0};
    simulator.Init(0, config, false);
    simulator.GuaranteedNextTurnWin();
    EXPECT_TRUE(simulator.GenerateWinner());
    EXPECT_FALSE(simulator.GenerateWinner());
}

TEST_F(DiceRulesTest, OnlyCoinsAndEnergyArePaidAndTheyGrowWithTheLocations) {
    config.rewards = {
        {RewardType::Energy, 5}, {RewardType::Chest, 1}, {RewardType::Money, 500}, {RewardType::Photo, 7}};
    config.locationBonusMoney = 100;
    config.locationBonusEnergy = 2;
    // Energy is 5 + 3 * 2 = 11 and money 500 + 3 * 100 = 800; the chest and the photo drop out and
    // the rest keep their order.
    EXPECT_EQ(config.CalculateRewardMultiplier(3),
              (std::vector<Reward>{{RewardType::Energy, 11}, {RewardType::Money, 800}}));
}

TEST_F(DiceRulesTest, ACompletedGirlBeginsAgain) {
    // The id has to come out as 14, since the storage key below is spelled with it.
    const int girl = DiceRecords::GetGirlId(4, 2);
    storage.PutData("GirlDiceProgressKey14", 4);
    EXPECT_EQ(DiceRecords::TryGetCurrentStage(girl, 5), 4);
    // With four stages the last is 3, so a stored 4 means completed: the call returns 0 and also
    // writes it back.
    EXPECT_EQ(DiceRecords::TryGetCurrentStage(girl, 4), 0);
    EXPECT_EQ(storage.TryGetData<int>("GirlDiceProgressKey14"), 0);
}

TEST_F(DiceRulesTest, EveryGirlOfTheLocationsPlaysForHerOwnPhoto) {
    const auto shipped = ShippedConfig<LocationsGirlsConfig>("LocationsGirls");
    for (int location = 0; location < std::ssize(shipped.locations); ++location) {
        const std::vector<GirlView>* opponents = config.GirlsAt(location);
        ASSERT_NE(opponents, nullptr);
        for (std::size_t index = 0; const GirlView& girl : shipped.locations[location].girls) {
            // A missing opponent makes at() throw, and the index moves on in the second check,
            // after both have used it.
            EXPECT_EQ(opponents->at(index).id, girl.id);
            EXPECT_EQ(opponents->at(index++).photoId, girl.photoId);
        }
    }
    // Without win rates even a location that has girls gives null.
    config.winRates.clear();
    EXPECT_EQ(config.GirlsAt(0), nullptr);
}

TEST_F(DiceRulesTest, TheModelHasEveryStageAndEveryFace) {
    const auto model = SkeletonAsset::Parse("cast/dice/45");
    // The model numbers its stages from 1, whereas the simulator's Init counts them from 0.
    for (int stage = 1; stage <= config.StageCount(); ++stage) {
        EXPECT_TRUE(model->FindSkin(std::to_string(stage)) && model->FindAnimation(fmt::format("takeoff{}", stage)));
    }
    for (int die = 1; die <= 4; ++die) {
        for (int face = config.diceMin; face <= config.diceMax; ++face) {
            EXPECT_TRUE(model->FindSkin(fmt::format("Dice{}_{}", die, face))) << die << ' ' << face;
        }
    }
}

}  // namespace
}  // namespace hollyfen
