#include <optional>

#include <gtest/gtest.h>

#include "core/records/EnumNames.h"
#include "game/common/SlotBranchTable.h"

namespace hollyfen {
namespace {

// Every triple's feature registers its branch from its own folder; one that is missing from the program would leave
// its triple paying nothing.
TEST(SlotBranchTableTest, EveryTripleHasItsBranch) {
    struct Expected {
        SlotMachineItem feature;
        bool waitsForHint;
        bool stopsAutoSpin;
    };
    const Expected table[] = {
        {SlotMachineItem::Raid, true, false},        {SlotMachineItem::Halloween, false, false},
        {SlotMachineItem::Jackpot, true, false},     {SlotMachineItem::Energy, false, false},
        {SlotMachineItem::Dressing, true, false},    {SlotMachineItem::Event, true, false},
        {SlotMachineItem::Tournament, false, false}, {SlotMachineItem::TrueOrFalse, true, true},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(EnumName(expected.feature));
        const SlotBranchTable::Branch* branch = SlotBranchTable::Find(expected.feature);
        ASSERT_NE(branch, nullptr);
        EXPECT_TRUE(branch->start);
        EXPECT_EQ(branch->waitsForHint, expected.waitsForHint);
        EXPECT_EQ(branch->stopsAutoSpin, expected.stopsAutoSpin);
        EXPECT_EQ(static_cast<bool>(branch->holdReels), expected.feature == SlotMachineItem::Raid)
            << "only a raid waits for the server's opponent";
        EXPECT_EQ(static_cast<bool>(branch->startsAtAnyCount), expected.feature == SlotMachineItem::Event);
        EXPECT_EQ(branch->standsInFor.has_value(), expected.feature == SlotMachineItem::Halloween)
            << "only the masquerade's symbol takes another's place";
    }
    for (const SlotMachineItem none : {SlotMachineItem::Money, SlotMachineItem::Wallet, SlotMachineItem::Key}) {
        EXPECT_EQ(SlotBranchTable::Find(none), nullptr) << EnumName(none);
    }
}

// Without the features' managers nothing seasonal runs: their symbols stay off the reels, and those with a picture for
// it show as switched off. The raid, which always runs, shows its own symbol.
TEST(SlotBranchTableTest, WithNoFeatureRunningOnlyTheAlwaysRunningSymbolsLand) {
    struct Expected {
        SlotMachineItem symbol;
        bool runs;
        std::optional<int> look;
    };
    const Expected table[] = {
        {SlotMachineItem::Money, true, {}},       {SlotMachineItem::Raid, true, {}},
        {SlotMachineItem::Jackpot, true, {}},     {SlotMachineItem::Event, false, {}},
        {SlotMachineItem::Tournament, false, {}}, {SlotMachineItem::Halloween, false, 0},
        {SlotMachineItem::TrueOrFalse, false, 0},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(EnumName(expected.symbol));
        EXPECT_EQ(SlotBranchTable::Runs(expected.symbol), expected.runs);
        EXPECT_EQ(SlotBranchTable::Look(expected.symbol), expected.look);
    }
}

}  // namespace
}  // namespace hollyfen
