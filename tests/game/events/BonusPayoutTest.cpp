/*
 * Pins down the amounts of the bonus slot: what a line pays, how the bet grows, what the wheel
 * draws and where it stops, and how factors and prizes are written. Most tests call free functions
 * with a small configuration, so that the expected numbers can be worked out by hand. The last one
 * reads the shipped configuration together with the wheel's template and requires the two to
 * agree.
 */
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/common/ui/MapInfoPopup.h"
#include "game/events/bonusslot/BonusPayout.h"
#include "game/events/bonusslot/BonusSlotMachineConfig.h"
#include "game/events/bonusslot/ui/map/SummerQuestMapWindow.h"
#include "support/game/RulesTest.h"
#include "support/game/ShippedConfig.h"

namespace hollyfen {
namespace {

using enum BonusSlotMachineItem;

using BonusPayoutTest = RulesTest;

const BonusSlotMachineConfig config{
    .loseMultiplier = 0.5F,
    .jokerMultiplier = 1.0F,
    .jokerDoubleMultiplier = 3.0F,
    .minBets = {100},
    .betMultipliers = {1},
    .multipliers = {{Anchor, 1.5F}, {Circle, 4}, {Cocktail, 5}, {Girl1, 8}, {Girl2, 12}, {Joker, 25}},
    .bonusWheelWeights = {{2, 0}, {5, 10}},
};

TEST_F(BonusPayoutTest, EachLinePaysItsFactorOfTheBetCutToAWholeCoin) {
    // Fractions are cut: three anchors at 1.5 turn a bet of 3 into 4.5 and pay 4. One joker pays
    // its own factor, with or without a pair beside it. Three different symbols return half the
    // bet, but a plain pair or a line with a Bonus in it pays nothing.
    const struct {
        BonusSlotLine line;
        std::int64_t bet;
        std::int64_t win;
    } table[] = {
        {{Anchor, Anchor, Anchor}, 3, 4},  {{Joker, Joker, Joker}, 10, 250},  {{Joker, Joker, Girl1}, 10, 30},
        {{Joker, Anchor, Anchor}, 10, 10}, {{Anchor, Joker, Circle}, 10, 10}, {{Circle, Cocktail, Anchor}, 10, 5},
        {{Anchor, Anchor, Circle}, 10, 0}, {{Girl1, Girl2, Bonus}, 10, 0},    {{Bonus, Bonus, Bonus}, 10, 0},
        {{Bonus, Bonus, Cocktail}, 10, 0},
    };
    for (const auto& row : table) {
        EXPECT_EQ(BonusLineWin(config, row.line, row.bet), row.win) << EnumName(row.line[0]) << EnumName(row.line[2]);
    }
    // The line itself pays 0 for this triple; its prize is the wheel's multiplier times the bet,
    // as in 50 * 20,000 below.
    EXPECT_EQ(KindOf({Bonus, Bonus, Bonus}), BonusLineKind::BonusTriple);
    EXPECT_EQ(BonusWheelWin(50, 20000), 1'000'000);
}

TEST_F(BonusPayoutTest, TheBetGrowsWithTheQuestAndKeepsToTheLastBaseAndStep) {
    // The quest picks the base and the step the multiplier: quest 1 at step 1 gives 1500 * 2 =
    // 3000. Indexes past the end take the last entry, so 9 and 7 give 2000 * 5, and a negative
    // quest takes the first.
    BonusSlotMachineConfig bets{.minBets = {1000, 1500, 2000}, .betMultipliers = {1, 2, 5}};
    const struct {
        int quest;
        int step;
        std::int64_t bet;
    } table[] = {{0, 0, 1000}, {1, 1, 3000}, {2, 2, 10000}, {9, 2, 10000}, {9, 7, 10000}, {-1, 0, 1000}};
    for (const auto& row : table) {
        EXPECT_EQ(BonusBet(bets, row.quest, row.step), row.bet) << row.quest << " " << row.step;
    }
    bets.minBets.clear();
    EXPECT_EQ(BonusBet(bets, 0, 0), 0);
}

TEST_F(BonusPayoutTest, TheWheelDrawsUpToItsTotalAndStopsHalfASectorBeforeTheOneDrawn) {
    // The running totals of the weights are 0 and 10: a draw of 0 stops at the first row, 1 and 10
    // at the second.
    random.QueueInts({0, 1, 10});
    EXPECT_EQ(DrawWheelMultiplier(config), 2);
    EXPECT_EQ(DrawWheelMultiplier(config), 5);
    EXPECT_EQ(DrawWheelMultiplier(config), 5);
    EXPECT_EQ(DrawWheelMultiplier({}), 0);

    // Eight sectors are 45 degrees each, and half of one is taken off: 3 * 45 - 22.5 = 112.5. An
    // index of 8 is not wrapped round to 0.
    EXPECT_FLOAT_EQ(WheelSectorAngle(0, 8), -22.5F);
    EXPECT_FLOAT_EQ(WheelSectorAngle(3, 8), 112.5F);
    EXPECT_FLOAT_EQ(WheelSectorAngle(8, 8), 337.5F);
}

TEST_F(BonusPayoutTest, FactorsAndPrizesReadAsTheWindowsWriteThem) {
    for (const auto& [factor, text] : {std::pair{0.5F, "0.5"}, {3.0F, "3"}, {1.25F, "1.25"}, {25.0F, "25"}}) {
        EXPECT_EQ(TrimFloat(factor), text);
    }
    for (const auto& [amount, text] :
         {std::pair{5000, "5,000"}, {12500, "12,500"}, {1000000, "1,000,000"}, {15, "15"}}) {
        EXPECT_EQ(MapPrizeAmount(amount), text);
    }
}

TEST_F(BonusPayoutTest, TheMapsChestsTakeFourLooksAlongTheRoute) {
    // Each entry is the last chest of its stage: chests 0 to 2 are in stage 1, 3 to 5 in stage 2,
    // 6 and 7 in stage 3, and 8 in stage 4. Chest 9 lies past the route and goes back to 1.
    const std::array maxima{2, 5, 7, 8};
    const int stages[] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 1};
    for (int chest = 0; chest < std::ssize(stages); ++chest) {
        EXPECT_EQ(ChestStage(chest, maxima), stages[chest]) << chest;
    }
}

TEST_F(BonusPayoutTest, EveryShippedWheelMultiplierHasASectorAndTheWheelCanWinBig) {
    const auto shipped = ShippedConfig<BonusSlotMachineConfig>("BonusSlotMachineConfig");
    std::ifstream file("assets/templates/Events/BonusWheel.xml");
    std::stringstream wheel;
    wheel << file.rdbuf();
    std::set<int> sectors;
    // The raw string needs its own delimiter, because the pattern contains a bracket followed by a
    // quote, which would end a plain one.
    const std::regex sector(R"re(<Item multiplier="(\d+)")re");
    // Kept in a variable because the match iterators point into it for the whole loop.
    const std::string text = wheel.str();
    for (auto match = std::sregex_iterator(text.begin(), text.end(), sector); match != std::sregex_iterator();
         ++match) {
        sectors.insert(std::stoi((*match)[1]));
    }
    bool bigWin = false;
    // Widened before the multiplication, so that the product is formed in 64 bits.
    const std::int64_t topBet = std::int64_t{shipped.minBets.back()} * shipped.betMultipliers.back();
    for (const BonusWheelWeight& row : shipped.bonusWheelWeights) {
        EXPECT_TRUE(sectors.contains(row.multiplier)) << row.multiplier;
        EXPECT_LT(BonusWheelWin(row.multiplier, topBet), 16'777'216);
        bigWin = bigWin || row.multiplier >= BigWinMultiplier;
    }
    EXPECT_TRUE(bigWin);
}

}  // namespace
}  // namespace hollyfen
