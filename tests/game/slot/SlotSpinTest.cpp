#include "game/common/ISlotRewardProvider.h"
#include "game/common/ISpinProvider.h"
#include "game/common/TavelWallet.h"
#include "game/slot/SlotSpin.h"
#include "support/game/RulesTest.h"

namespace hollyfen {
namespace {

using enum SlotMachineItem;
constexpr TavelCurrencyType Coins = TavelCurrencyType::Money;
constexpr TavelCurrencyType Power = TavelCurrencyType::Energy;

/// Draws the lines that it is given, in turn.
class QueuedSpins final : public ISpinProvider {
public:
    SlotLine GetSpinResult() override { return lines.at(next++); }
    SlotLine GetRandomItems() override { return {Money, Wallet, Raid}; }
    void SetWeights(SpinResultWeights set) override { weights = std::move(set); }
    SpinResultWeights& GetWeights() override { return weights; }

    std::vector<SlotLine> lines;
    std::size_t next = 0;
    SpinResultWeights weights;
};

/// A coin pays 10 for each level, a wallet 100; nothing else pays coins.
class PlainPrices final : public ISlotRewardProvider {
public:
    BigInteger GetReward(SlotMachineItem item, int level, int count) override {
        return item == Money ? 10 * level * count : item == Wallet ? 100 * level * count : 0;
    }
};

class SlotSpinTest : public RulesTest {
public:
    TavelWallet& wallet = ManagersHolder::Create<TavelWallet>();
    QueuedSpins spins;
    PlainPrices prices;
};

TEST_F(SlotSpinTest, OnlyEnergyThatCoversTheBetStartsASpin) {
    const std::vector<std::tuple<int, int, bool>> cases{{5, 5, true}, {50, 3, true}, {4, 5, false}, {0, 1, false}};
    for (const auto& [energy, bet, covers] : cases) {
        wallet.SetCurrency(Power, energy);
        EXPECT_EQ(SlotSpin::Covers(wallet, bet), covers) << energy << " for " << bet;
    }
}

TEST_F(SlotSpinTest, TheDrawnCoinsAreOwedUntilTheReelsLandAndTheLandedLineIsPaid) {
    struct Case {
        SlotLine drawn;
        /// What a feature lands in its place, as the raid's may.
        SlotLine landed;
        int bet;
        int level;
        int owed;
        int paid;
    };
    const std::vector<Case> cases{
        {{Money, Money, Money}, {Money, Money, Money}, 5, 2, 300, 300},
        {{Money, Wallet, Raid}, {Money, Wallet, Raid}, 3, 1, 330, 330},
        {{Raid, Raid, Raid}, {Raid, Raid, Raid}, 10, 4, 0, 0},
        {{Raid, Raid, Raid}, {Money, Money, Wallet}, 2, 1, 0, 240},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(testing::PrintToString(entry.drawn));
        spins.lines = {entry.drawn, entry.drawn};
        spins.next = 0;
        wallet.SetCurrency(Coins, 0);
        wallet.SetCurrency(Power, 100);

        // The game is closed while the reels turn: the next start pays what the draw owed.
        SlotSpin quit;
        EXPECT_EQ(quit.Start(wallet, entry.bet, spins, prices, entry.level), entry.drawn);
        EXPECT_EQ(wallet.GetCurrency(Power), 100 - entry.bet);
        OwedRewards::PayLeftovers();
        EXPECT_EQ(wallet.GetCurrency(Coins), entry.owed);

        // The reels land: the caller credits the landed line, and nothing is owed any more.
        wallet.SetCurrency(Coins, 0);
        SlotSpin landed;
        landed.Start(wallet, entry.bet, spins, prices, entry.level);
        EXPECT_EQ(landed.Bet(), entry.bet);
        EXPECT_EQ(landed.Land(entry.landed, prices, entry.level), entry.paid);
        OwedRewards::PayLeftovers();
        EXPECT_EQ(wallet.GetCurrency(Coins), 0);
        EXPECT_EQ(wallet.GetCurrency(Power), 100 - 2 * entry.bet);
    }
}

}  // namespace
}  // namespace hollyfen
