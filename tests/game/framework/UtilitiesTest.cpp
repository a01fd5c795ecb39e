/*
 * Checks three unrelated helpers: weighted draws, reading numbers from text, and a store of typed
 * parameters. Draws are tested first with given rolls, which pins down the borders between rows,
 * and then with random ones.
 */
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/utilities/GlobalParams.h"
#include "game/framework/utilities/StringExtensions.h"
#include "support/core/ScriptedRandom.h"

namespace hollyfen {
namespace {

struct Row {
    int weight;
};

TEST(WeightedDraw, TheFirstRowToReachTheRollWins) {
    const std::vector<Row> rows{{0}, {50}, {0}, {30}};
    // The running sums are 0, 50, 50 and 80, and the first sum not below the roll wins. Roll 0
    // thus takes a row of weight zero, 50 still belongs to the second row, and 51 passes the
    // third.
    const std::pair<int, int> rollsAndRows[] = {{0, 0}, {1, 1}, {50, 1}, {51, 3}, {80, 3}};
    for (const auto& [roll, row] : rollsAndRows) {
        EXPECT_EQ(PickWeighted(rows, &Row::weight, roll), &rows[row]) << roll;
    }
    EXPECT_EQ(PickWeighted(rows, &Row::weight, 81), nullptr);
}

TEST(WeightedDraw, ANegativeOrHugeWeightNeverMakesADrawMissEveryRow) {
    const ScriptedRandom random;
    const std::vector<Row> negative{{-20}, {10}};
    // Adding these up would overflow an int. The total stops one below the maximum, so even total
    // + 1 still fits. In the other table the negative weight counts as zero.
    const std::vector<Row> huge{{2'000'000'000}, {2'000'000'000}, {5}};
    EXPECT_EQ(TotalWeight(negative, &Row::weight), 10);
    EXPECT_EQ(TotalWeight(huge, &Row::weight), std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(PickWeighted(negative, &Row::weight, 0), &negative[0]);
    for (int i = 0; i < 100; ++i) {
        EXPECT_NE(DrawWeighted(negative, &Row::weight), nullptr);
        EXPECT_NE(DrawWeighted(huge, &Row::weight, DrawRange::Inclusive), nullptr);
    }
}

TEST(WeightedDraw, OnlyAnInclusiveDrawReachesALastRowOfWeightOne) {
    const ScriptedRandom random;
    const std::vector<Row> rows{{1}, {1}};
    int exclusiveHits = 0;
    int inclusiveHits = 0;
    for (int i = 0; i < 300; ++i) {
        // The total is 2. An exclusive draw rolls 0 or 1, and both go to the first row; an
        // inclusive one can also roll 2, so the second row gets a third of 300 draws.
        exclusiveHits += DrawWeighted(rows, &Row::weight) == &rows[1] ? 1 : 0;
        inclusiveHits += DrawWeighted(rows, &Row::weight, DrawRange::Inclusive) == &rows[1] ? 1 : 0;
    }
    EXPECT_EQ(exclusiveHits, 0);
    EXPECT_NEAR(inclusiveHits, 100, 30);

    const std::vector<Row> none;
    EXPECT_EQ(DrawWeighted(none, &Row::weight), nullptr);
}

TEST(StringExtensions, ReadDigitsAndDecimalCommas) {
    EXPECT_TRUE(IsNumeric(""));
    EXPECT_TRUE(IsNumeric("12٣"));
    EXPECT_FALSE(IsNumeric("12a"));
    EXPECT_EQ(ToFloat("1,5"), 1.5F);
    EXPECT_EQ(ToFloat(" -2.5e1 "), -25.0F);
    EXPECT_EQ(ToFloat("1,5- "), -1.5F);
    EXPECT_EQ(ToFloat("(2)"), -2.0F);
    EXPECT_THROW(ToFloat("-"), FormatError);
    EXPECT_THROW(ToFloat("-(2)"), FormatError);
    EXPECT_THROW(ToFloat("one"), FormatError);
}

TEST(GlobalParams, GivesAValueOnlyAsItsOwnType) {
    GlobalParams params;
    params.Set("lives", 3);
    const GlobalParams copy = params;
    params.Remove("lives");
    EXPECT_EQ(params.Get<int>("lives"), nullptr);
    // A value of another type gives null and is not converted.
    EXPECT_EQ(copy.Get<float>("lives"), nullptr);
    EXPECT_EQ(*copy.Get<int>("lives"), 3);
}

}  // namespace
}  // namespace hollyfen
