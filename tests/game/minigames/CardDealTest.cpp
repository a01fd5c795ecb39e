/*
 * Checks how the cards of one level are dealt: by weight, without putting a card back, with
 * special handling for the lose card, chests and the tutorial. Random rolls are queued beforehand
 * and one is used for each weighted draw, so a deal can be worked out by hand. The last test deals
 * from the shipped config instead.
 */
#include "game/common/TutorialSignals.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "game/tutorial/TutorialEvent.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using Coins = CardGameMoneyRewardConfig;
using Energy = CardGameEnergyRewardConfig;
using Jewelry = CardGameActivationRewardConfig;
using Chest = CardGameChestRewardConfig;
using Lose = CardGameLoseRewardConfig;

constexpr int TeacherGame = CardGameRewardsProvider::TeacherGame;
constexpr int LocationGame = CardGameRewardsProvider::LocationGame;

template <class Kind>
std::shared_ptr<CardGameRewardConfig> Card(int chance, int amount = 0) {
    // The chance is a weight against the other cards still undrawn, not a percentage; the rows in
    // these tests need not add up to 100.
    auto card = std::make_shared<Kind>();
    card->chance = chance;
    card->amount = amount;
    return card;
}

class CardDealTest : public ProgressTest {
public:
    /// Four levels with the same rows in both games, against one teacher whose multiplier is 1.5.
    void Configure(const CardGameCards& rows) {
        const std::vector<CardGameLevelConfig> levels(4, {rows});
        dealer.emplace(
            CardGameConfig{.girlConfigs = {{.multiplier = 1.5F}}, .levels = levels, .locationLevels = levels});
    }

    /// The amounts dealt, with -1 for the lose card.
    std::vector<int> Deal(std::initializer_list<int> rolls, int game = LocationGame, int level = 0) {
        // The rolls must be queued before the deal that uses them.
        random.QueueInts(rolls);
        std::vector<int> amounts;
        for (const auto& card : dealer->GetRewards(0, level, game)) {
            amounts.push_back(card->Is<Lose>() ? -1 : card->amount);
        }
        return amounts;
    }

    std::optional<CardGameRewardsProvider> dealer;
};

TEST_F(CardDealTest, DrawsWithoutPuttingBackAndMultipliesOnlyATeachersCoinsAndEnergy) {
    Configure({Card<Coins>(50, 3), Card<Energy>(30, 10), Card<Jewelry>(15, 2), Card<Lose>(5)});
    // A card is taken once the running sum of weights reaches the roll. 51 passes coins (50) and
    // takes energy, 10 * 1.5 = 15; then 50 still takes coins, 3 * 1.5 = 4.5 cut to 4; 16 passes
    // jewelry (15) and takes the lose card. Jewelry keeps its 2.
    EXPECT_EQ(Deal({51, 50, 16, 0}, TeacherGame), (std::vector{15, 4, -1, 2}));
    // 50 + 30 + 15 = 95, so 96 is the first roll that reaches the lose card. The amounts stay as
    // configured in the location game.
    EXPECT_EQ(Deal({96, 0, 0, 0}), (std::vector{-1, 3, 10, 2}));
}

TEST_F(CardDealTest, ADealWithoutTheLoseCardGetsItLast) {
    Configure({Card<Coins>(1, 3), Card<Energy>(1, 10)});
    // The lose card takes the last place instead of being added, so energy drops out and the deal
    // still has two cards.
    EXPECT_EQ(Deal({0, 0}), (std::vector{3, -1}));
    Configure({});
    EXPECT_TRUE(Deal({}).empty());
}

TEST_F(CardDealTest, ALockedCollectionTakesTheWeightOfTheFirstChest) {
    Configure({Card<Coins>(10, 3), Card<Chest>(10, 1), Card<Chest>(10, 2), Card<Lose>(5)});
    // While the collection is locked the first chest carries no weight, so 11 passes coins (10)
    // and lands on the second. Once it is unlocked, 11 falls to the first chest again.
    EXPECT_EQ(Deal({11}).front(), 2);
    UnlockCollection();
    EXPECT_EQ(Deal({11}).front(), 1);
}

TEST_F(CardDealTest, TheScriptedDealLosesOnlyOnTheFourthLevel) {
    Configure({Card<Lose>(50), Card<Coins>(10, 3), Card<Energy>(10, 10), Card<Jewelry>(10, 2)});
    Signals::Fire(TutorialEvent("Cards", "", {SetCardTutorial(true)}).FiredSignal());
    // An event without the card action must not switch the scripted deal off.
    Signals::Fire(TutorialEvent("Other", "", {}).FiredSignal());
    EXPECT_EQ(Deal({0, 0, 0, 0}), (std::vector{3, 3, 10, -1}));
    // Level 3 is the fourth, counted from 0. The lose card comes first without a roll, which
    // leaves three weights of 10, and 29 passes the first two of them to reach jewelry.
    EXPECT_EQ(Deal({29, 0, 0}, LocationGame, 3), (std::vector{-1, 2, 3, 10}));
}

TEST_F(CardDealTest, EveryShippedLevelDealsFourCardsWithOneLoss) {
    dealer.emplace(ShippedConfig<CardGameConfig>("CardGameConfig", ClassTags::Honour));
    // The count comes from the teachers' levels but is used for both games, so the two lists must
    // be equally long.
    const int levelCount = static_cast<int>(dealer->Config().levels.size());
    for (const int game : {TeacherGame, LocationGame}) {
        for (int level = 0; level < levelCount; ++level) {
            EXPECT_THAT(Deal({}, game, level), testing::AllOf(testing::SizeIs(4), testing::Contains(-1).Times(1)));
        }
        // One past the last level, and a teacher index past the last teacher, deal nothing.
        EXPECT_TRUE(Deal({}, game, levelCount).empty());
        EXPECT_TRUE(dealer->GetRewards(3, 0, game).empty());
    }
}

}  // namespace
}  // namespace hollyfen
