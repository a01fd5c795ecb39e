/*
 * Checks that a parsed curve meets its keys, stays at its end values outside them and refuses
 * malformed text.
 */
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/math/Curve.h"

namespace hollyfen {
namespace {

TEST(CurveTest, PassesThroughItsKeysWithoutSwingingPastThem) {
    const Curve landing = Curve::Parse("0 0, 0.6 1.2, 1 1");
    EXPECT_FLOAT_EQ(landing.Evaluate(-1.0F), 0.0F);
    EXPECT_FLOAT_EQ(landing.Evaluate(0.6F), 1.2F);
    EXPECT_FLOAT_EQ(landing.Evaluate(2.0F), 1.0F);
    for (int step = 0; step <= 100; ++step) {
        // The highest key is 1.2, and the rest is room for rounding.
        EXPECT_LE(landing.Evaluate(static_cast<float>(step) / 100.0F), 1.2001F);
    }
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.25F), 0.25F);
}

TEST(CurveTest, RefusesMalformedKeys) {
    // The third text has its keys in descending order.
    for (const char* text : {"", "0 0 1", "1 0, 0 1", "0 x"}) {
        EXPECT_THROW(Curve::Parse(text), Error) << text;
    }
}

}  // namespace
}  // namespace hollyfen
