/*
 * Checks big integers where a plain 64-bit or floating-point calculation would overflow, round or
 * lose the sign. Results beyond 64 bits are compared as decimal text, the others as numbers.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/math/BigInteger.h"

namespace hollyfen {
namespace {

constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();

TEST(BigInteger, CrossesThe64BitBorderInBothDirections) {
    EXPECT_EQ((BigInteger(Highest) + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((BigInteger(Lowest) - 1).ToString(), "-9223372036854775809");
    // The lowest value is -2^63, and its negation 2^63 is one more than 64 signed bits hold, so
    // the built-in division would overflow here.
    EXPECT_EQ((BigInteger(Lowest) / -1).ToString(), "9223372036854775808");
    EXPECT_EQ(BigInteger(Lowest) % -1, 0);
    EXPECT_EQ((BigInteger(Highest) + 1 - 1).ToInt64(), Highest);
    EXPECT_EQ((-(-BigInteger(Lowest))).ToInt64(), Lowest);
    // All 64 bits set must read as 2^64 - 1, not as -1.
    EXPECT_EQ(BigInteger(~std::uint64_t{0}).ToString(), "18446744073709551615");
    EXPECT_LT(-BigInteger::Pow(10, 30), Lowest);
    EXPECT_LT(Highest, BigInteger::Pow(10, 30));
}

TEST(BigInteger, DivisionTruncatesTowardZero) {
    const BigInteger huge = BigInteger::Pow(10, 30);
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    // The quotient is a little below -1. Truncation gives -1 and leaves -7, where rounding down
    // would give -2.
    EXPECT_EQ((-huge - 7) / huge, -1);
    EXPECT_EQ((-huge - 7) % huge, -7);
    EXPECT_THROW(huge / 0, DivideByZeroError);
}

TEST(BigInteger, ReadsBackWhatItPrints) {
    for (const char* text : {"0", "-5", "-9223372036854775808", "1000000000000000000000000000000000000000007"}) {
        const BigInteger value = BigInteger::Parse(text);
        EXPECT_EQ(value.ToString(), text);
        // The words carry no sign, so it is passed separately.
        EXPECT_EQ(BigInteger::FromMagnitudeWords(value.MagnitudeWords(), value < 0), value);
    }
    EXPECT_EQ(BigInteger::Parse(" +007 "), 7);
    for (const char* text : {"", "-", "1.5", "1 2", "--1", "1e3"}) {
        EXPECT_THROW(BigInteger::Parse(text), FormatError) << text;
    }
}

TEST(BigInteger, RefusesWhatDoesNotFit) {
    // This is 2^31, one past the highest 32-bit value.
    EXPECT_THROW(BigInteger(2147483648).ToInt32(), OverflowError);
    EXPECT_EQ(BigInteger(2147483648).ToInt32Clamped(), 2147483647);
    EXPECT_THROW(BigInteger::Pow(2, 63).ToInt64(), OverflowError);
    // The result would have about 1.9 billion digits, so it is refused, while -1 below takes an
    // even larger exponent because its powers stay small.
    EXPECT_THROW(BigInteger::Pow(9, 2'000'000'000), OverflowError);
    EXPECT_THROW(BigInteger::Pow(2, -1), ArgumentError);
    EXPECT_EQ(BigInteger::Pow(-1, 2'000'000'001), -1);
    EXPECT_EQ(BigInteger::Pow(0, 0), 1);
}

TEST(BigInteger, ConvertsToAndFromFloatingPoint) {
    EXPECT_EQ(BigInteger::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInteger::FromDouble(-0x1p100), -BigInteger::Pow(2, 100));
    EXPECT_THROW(BigInteger::FromDouble(NAN), OverflowError);
    EXPECT_DOUBLE_EQ(BigInteger::Pow(10, 30).ToDouble(), 1e30);
    // 2^5000 is far beyond the range of a double, so the logarithm cannot be taken by converting
    // the number first.
    EXPECT_DOUBLE_EQ(BigInteger::Log2(BigInteger::Pow(2, 5000)), 5000);
}

}  // namespace
}  // namespace hollyfen
