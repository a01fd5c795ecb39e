/*
 * The loot of a raid is capped, split into three parts and set in a scene, and each of these steps
 * is tested as a plain function. A scripted random source supplies the draws, so the extremes can
 * be asked for directly.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "game/competition/raid/HackAttackLoot.h"
#include "support/core/ScriptedRandom.h"

namespace hollyfen {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Ge;

TEST(HackAttackLootTest, TheCapIsTheSmallerOfTheVictimsShareAndTheBetsDraw) {
    EXPECT_EQ(HackAttackLootCap(0.25F, 0, 400), 0);
    // A quarter of 1003 is 250.75, which becomes 250 and is below the draw of 900. In the next
    // case the share is 25000, so the draw of 140 wins.
    EXPECT_EQ(HackAttackLootCap(0.25F, 1003, 900), 250) << "a quarter, rounded down";
    EXPECT_EQ(HackAttackLootCap(0.25F, 100000, 140), 140);
    EXPECT_EQ(HackAttackLootCap(0.25F, 1000, 0), 0) << "a bet without a row";
}

TEST(HackAttackLootTest, ThePartsAddUpToTheCapAndNoneIsNegative) {
    for (const int cap : {0, 1, 2, 3, 5, 7, 300, 1999}) {
        for (const float draw : {0.0F, 1.0F}) {
            ScriptedRandom random;
            // Two fractions are enough for three parts, as the last part is what remains. For a
            // cap of 300 the draws leave it 40 or 160.
            random.QueueFractions({draw, draw});
            const auto parts = SplitHackAttackLoot(cap);
            EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), cap) << cap;
            EXPECT_THAT(parts, Each(Ge(0))) << cap;
        }
    }
}

TEST(HackAttackLootTest, EachDrawnPartIsWithinAThirdAndThreeTenths) {
    ScriptedRandom random;
    random.QueueFractions({0.0F, 1.0F});
    auto parts = SplitHackAttackLoot(300);
    std::ranges::sort(parts);
    // A third of 300 is 100, and three tenths of that is 30, so the extremes are 70 and 130.
    // Sorting keeps the test free of the order of the parts.
    EXPECT_THAT(parts, ElementsAre(70, 100, 130));
}

TEST(HackAttackLootTest, TheSceneFollowsTheFurthestLocationAndStopsAtNine) {
    const ScriptedRandom random;
    const auto scenes = [](int location) {
        std::set<int> drawn;
        // Sixty draws are plenty to see both of two neighbouring scenes.
        for (int draw = 0; draw < 60; ++draw) {
            drawn.insert(DrawHackAttackRaidScene(location));
        }
        return drawn;
    };
    EXPECT_THAT(scenes(0), ElementsAre(1));
    EXPECT_THAT(scenes(1), ElementsAre(1, 2));
    EXPECT_THAT(scenes(5), ElementsAre(5, 6));
    EXPECT_THAT(scenes(8), ElementsAre(8, 9));
    for (const int location : {9, 10, 11, 14}) {
        EXPECT_THAT(scenes(location), ElementsAreArray({9})) << location;
    }
}

}  // namespace
}  // namespace hollyfen
