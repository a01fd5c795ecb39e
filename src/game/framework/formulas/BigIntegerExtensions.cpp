/*
 * Adds grouping, fractional scaling and square roots to BigInteger, using whole-number arithmetic
 * for the results.
 */
#include "game/framework/formulas/BigIntegerExtensions.h"

#include <cmath>

#include "core/Log.h"

namespace hollyfen {

std::string ToReadableString(const BigInteger& number) {
    std::string text = number.ToString();
    // Going from the end keeps the remaining positions valid: 1234567 gets blanks at 7, 4 and 1.
    for (auto index = std::ssize(text); index > 0; index -= 3) {
        text.insert(index, 1, ' ');
    }
    return text;
}

BigInteger MultiplyByDouble(const BigInteger& number, double factor) {
    constexpr int Precision = 10'000;
    // Multiplying before dividing keeps the fraction until the end: 7 by 1.5 is 7 * 15000 / 10000
    // = 10.
    return number * BigInteger::FromDouble(std::nearbyint(factor * Precision)) / Precision;
}

BigInteger Sqrt(const BigInteger& number) {
    if (number.IsZero()) {
        return 0;
    }
    if (number < 0) {
        Log::Error("Couldn't get sqrt");
        return 1;
    }
    BigInteger root = BigInteger::Pow(2, static_cast<int>(std::nearbyint(BigInteger::Log2(number))) / 2);
    while (!IsSqrt(number, root)) {
        // Newton's step, from a power of two near the root: for 10 it goes from 2 to (2 + 5) / 2 =
        // 3. Testing with IsSqrt matters, as for 8 the steps would swing between 2 and 3.
        root = (root + number / root) / 2;
    }
    return root;
}

bool IsSqrt(const BigInteger& number, const BigInteger& root) {
    return root * root <= number && number < (root + 1) * (root + 1);
}

}  // namespace hollyfen
