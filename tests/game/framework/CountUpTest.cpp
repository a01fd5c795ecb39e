/*
 * Runs a counter and a stepwise count side by side for half a second, then checks the values that
 * their callbacks received. The callbacks write to locals of the test, so both must finish before
 * it returns.
 */
#include <vector>

#include "game/framework/ui/CountUp.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

using CountUpTest = EngineTest;

TEST_F(CountUpTest, ACounterEndsOnItsTargetAndStepsAddUpToTheTotal) {
    // Thirty digits do not fit in 64 bits, so the values between must be computed as big integers
    // too.
    const BigInteger huge = BigInteger::Parse("123456789012345678901234567890");
    std::vector<BigInteger> shown;
    CountUp(owner, huge, 7, 0.5s, [&](const BigInteger& value) { shown.push_back(value); });
    BigInteger added;
    int steps = 0;
    CountInSteps(owner, 1001, 0.5s, [&](const BigInteger& step) {
        added = added + step;
        ++steps;
    });
    Advance(0.25s);
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.back(), huge);
    EXPECT_GT(shown.back(), BigInteger(7));
    Advance(0.5s);
    EXPECT_EQ(shown.back(), BigInteger(7));
    // The steps have to add up to exactly 1001, whatever rounding each of them needs.
    EXPECT_EQ(added, BigInteger(1001));
    EXPECT_GT(steps, 20);
}

}  // namespace
}  // namespace hollyfen
