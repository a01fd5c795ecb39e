/*
 * Seasonal packs register themselves through static entries, each with a function that may take a
 * shortfall and one that tells whether the pack is running. Two such packs record what they are
 * asked, so the tests can see the order of asking and where it stops.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/common/SeasonalPacks.h"

namespace hollyfen {
namespace {

using enum SeasonalPacks::Shortfall;

// Two packs of this test's own, beside the game's switched-off one, which never takes a case.
struct Pack {
    bool offers = false;
    bool active = false;
    std::vector<SeasonalPacks::Shortfall> asked;
};
Pack first;
Pack second;

const SeasonalPacks::Entry firstEntry(
    [](SeasonalPacks::Shortfall shortfall) {
        first.asked.push_back(shortfall);
        return first.offers;
    },
    [] { return first.active; });
const SeasonalPacks::Entry secondEntry(
    [](SeasonalPacks::Shortfall shortfall) {
        second.asked.push_back(shortfall);
        return second.offers;
    },
    [] { return second.active; });

class SeasonalPacksTest : public testing::Test {
protected:
    // The entries outlive each test, so both packs are reset before and after it; one left
    // offering would take a case in a later test.
    SeasonalPacksTest() { first = second = {}; }
    ~SeasonalPacksTest() override { first = second = {}; }
};

TEST_F(SeasonalPacksTest, EveryPackIsAskedUntilOneTakesTheCase) {
    EXPECT_FALSE(SeasonalPacks::TryOffer(Coins));
    EXPECT_EQ(first.asked, std::vector{Coins});
    EXPECT_EQ(second.asked, std::vector{Coins});

    first.offers = true;
    EXPECT_TRUE(SeasonalPacks::TryOffer(Energy));
    // The first pack takes Energy, so the second is not asked and still has only Coins. The extra
    // parentheses keep the comma from splitting the macro's arguments.
    EXPECT_EQ(first.asked, (std::vector{Coins, Energy}));
    EXPECT_EQ(second.asked, std::vector{Coins});
}

TEST_F(SeasonalPacksTest, AnyRunningPackHoldsTheOthersBack) {
    EXPECT_FALSE(SeasonalPacks::IsPackActive());
    second.active = true;
    EXPECT_TRUE(SeasonalPacks::IsPackActive());
    // Running is not offering: the windows still open.
    EXPECT_FALSE(SeasonalPacks::TryOffer(Coins));
}

}  // namespace
}  // namespace hollyfen
