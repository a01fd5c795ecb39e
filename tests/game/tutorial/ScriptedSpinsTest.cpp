/*
 * Checks the scripted opening spins of the slot machine against a provider with fixed answers.
 * Start reloads the storage, registers FixedSpins and lets ScriptedSpins::Start put the scripted
 * provider in its place, so the script's progress has to come back from stored data. FixedSpins
 * gives a different line from each of its two draw methods, which lets a test tell a blank of the
 * script from an ordinary draw.
 */
#include "game/common/ScriptedSpins.h"
#include "game/common/TutorialSignals.h"
#include "game/tutorial/TutorialSpinResultProvider.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum SlotMachineItem;

const SlotLine Blank{Money, Raid, Energy};
const SlotLine UsualDraw{Key, Key, Key};

class FixedSpins final : public ISpinProvider {
public:
    SlotLine GetSpinResult() override { return UsualDraw; }
    SlotLine GetRandomItems() override { return Blank; }
    void SetWeights(SpinResultWeights weights) override { _weights = std::move(weights); }
    SpinResultWeights& GetWeights() override { return _weights; }

private:
    SpinResultWeights _weights;
};

class ScriptedSpinsTest : public ProgressTest {
public:
    /// As the slot machine starts them, through the shared floor: the scripted provider now in place, if any.
    TutorialSpinResultProvider* Start() {
        ReloadStorage();
        ManagersHolder::AddManager<ISpinProvider>(std::make_shared<FixedSpins>());
        const bool scripted = ScriptedSpins::Start();
        auto* installed = dynamic_cast<TutorialSpinResultProvider*>(ManagersHolder::TryGetManager<ISpinProvider>());
        EXPECT_EQ(scripted, installed != nullptr);
        return installed;
    }

    static SlotLine Spin() { return GetManager<ISpinProvider>().GetSpinResult(); }
};

TEST_F(ScriptedSpinsTest, ThreeBlanksThenEachTripleOnceThenAWinEvenAcrossStarts) {
    const auto& completions = Listen<TutorialSpinsCompletedSignal>();
    std::vector<SlotLine> lines;
    // The script is 3 blanks, 6 different triples and 1 last win, so 10 spins. The signal is still
    // absent at the top of the tenth pass and is looked for only after the loop.
    for (int spin = 0; spin < 10; ++spin) {
        EXPECT_TRUE(completions.empty());
        EXPECT_FALSE(TutorialSpinResultProvider::AreSpinsOver());
        const auto* installed = Start();
        // A second install hands back the provider already in place instead of wrapping it again.
        EXPECT_EQ(TutorialSpinResultProvider::InstallIfNeeded(), installed);
        lines.push_back(Spin());
    }
    EXPECT_EQ(Spin(), UsualDraw);
    EXPECT_EQ(completions.size(), 1U);
    EXPECT_EQ(Start(), nullptr);

    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 3), testing::Each(Blank));
    // Positions 3 to 8, in any order; the tenth line is left out because it repeats the Wallet
    // triple.
    EXPECT_THAT(std::vector(lines.begin() + 3, lines.end() - 1),
                testing::UnorderedElementsAre(SlotLine(3, Money), SlotLine(3, Wallet), SlotLine(3, Raid),
                                              SlotLine(3, Jackpot), SlotLine(3, Dressing), SlotLine(3, Energy)));
    EXPECT_EQ(lines.back(), SlotLine(3, Wallet));
}

TEST_F(ScriptedSpinsTest, FinishingMidwayEndsTheScriptOnceAndForAll) {
    const auto& completions = Listen<TutorialSpinsCompletedSignal>();
    auto* scripted = Start();
    Spin();
    Spin();
    scripted->Finish();
    EXPECT_EQ(completions.size(), 1U);
    EXPECT_TRUE(TutorialSpinResultProvider::AreSpinsOver());
    // The wrapper still in place draws as usual, and does not count the draws back into its script.
    EXPECT_EQ(Spin(), UsualDraw);
    scripted->Finish();
    EXPECT_EQ(completions.size(), 1U);
    // Stopping after two spins stores the same index as playing all ten.
    EXPECT_EQ(GetManager<DataStorage>().TryGetData<int>(TutorialSpinResultProvider::TutorialSpinIndex), 10);
}

}  // namespace
}  // namespace hollyfen
