/*
 * Checks the ranges, shuffle and ids of Random. Each test first declares a ScriptedRandom, and
 * those that need a known outcome give it the numbers or fractions to draw.
 */
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/math/Random.h"
#include "core/text/Strings.h"
#include "support/core/ScriptedRandom.h"

namespace hollyfen {
namespace {

std::set<int> Outcomes(int min, int max) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::Range(min, max));
    }
    return seen;
}

TEST(Random, ReachesEveryValueButTheSecondBound) {
    const ScriptedRandom random;
    EXPECT_EQ(Outcomes(-1, 2), (std::set{-1, 0, 1}));
    // The second bound is left out even when it is the smaller one, so -1 is missing here.
    EXPECT_EQ(Outcomes(2, -1), (std::set{0, 1, 2}));
    EXPECT_EQ(Outcomes(4, 4), std::set{4});
    // The distance between these bounds does not fit an int.
    EXPECT_EQ(Outcomes(INT_MIN, INT_MAX).size(), 200U);
}

TEST(Random, AFloatRangeReachesBothEndsExactly) {
    ScriptedRandom random;
    random.QueueFractions({1, 0, 0.5F});
    EXPECT_EQ(Random::Range(0.2125F, 0.78625005F), 0.78625005F);
    EXPECT_EQ(Random::Range(0.2125F, 0.78625005F), 0.2125F);
    // Halfway from 3 to 1: 3 + (1 - 3) * 0.5 = 2.
    EXPECT_EQ(Random::Range(3.0F, 1.0F), 2.0F);
}

TEST(Random, ShuffleSwapsFromTheEnd) {
    // The draw of 0 swaps the last item with the first, and the draw of 1 leaves the middle one in
    // place.
    const ScriptedRandom random{0, 1};
    std::vector items{1, 2, 3};
    Random::Shuffle(items);
    EXPECT_EQ(items, (std::vector{3, 2, 1}));
    EXPECT_TRUE(random.IsUsedUp());
}

TEST(Random, AGuidIsVersionFourText) {
    const ScriptedRandom random;
    const std::string guid = Random::Guid();
    ASSERT_EQ(guid.size(), 36U);
    for (const std::size_t dash : {8U, 13U, 18U, 23U}) {
        EXPECT_EQ(guid[dash], '-') << guid;
    }
    EXPECT_EQ(guid[14], '4') << guid;
    EXPECT_TRUE(Contains("89ab", guid[19])) << guid;
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos) << guid;
    EXPECT_NE(Random::Guid(), guid);
}

}  // namespace
}  // namespace hollyfen
