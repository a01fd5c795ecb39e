#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/ToStringFormatter.h"

namespace hollyfen {

/// A signed whole number of any size: every amount, price and reward. A value that fits 64 bits never allocates.
class BigInteger {
public:
    /// Products and powers beyond this size raise OverflowError, so that no formula can stall the game.
    static constexpr int MaxProductBits = 1 << 16;

    BigInteger() = default;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T value) : _small(static_cast<std::int64_t>(value)) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(std::int64_t)) {
            if (_small < 0) {
                *this = FromUnsigned(value);
            }
        }
    }

    /// Reads decimal digits with an optional sign and surrounding blanks. Raises FormatError.
    static BigInteger Parse(std::string_view text);
    static std::optional<BigInteger> TryParse(std::string_view text);
    /// Drops the fraction. Raises OverflowError for an infinity or a NaN.
    static BigInteger FromDouble(double value);
    /// The inverse of MagnitudeWords.
    static BigInteger FromMagnitudeWords(std::span<const std::uint32_t> words, bool negative);

    /// Raises ArgumentError for a negative exponent.
    static BigInteger Pow(const BigInteger& base, std::int32_t exponent);
    static BigInteger Abs(const BigInteger& value);
    /// Minus infinity for zero, NaN for a negative value.
    static double Log2(const BigInteger& value);

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return !_large && _small == 0; }
    bool FitsInt32() const;
    bool FitsInt64() const { return !_large; }

    /// Both raise OverflowError when the value does not fit.
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    /// The nearest 32-bit value, for progress bars and scores that cannot hold more.
    std::int32_t ToInt32Clamped() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    std::string ToString() const;
    /// The absolute value, least significant word first; empty for zero.
    std::vector<std::uint32_t> MagnitudeWords() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    /// Division truncates toward zero and the remainder takes the dividend's sign. Both raise DivideByZeroError.
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger left, const BigInteger& right) { return left += right; }
    friend BigInteger operator-(BigInteger left, const BigInteger& right) { return left -= right; }
    friend BigInteger operator*(BigInteger left, const BigInteger& right) { return left *= right; }
    friend BigInteger operator/(BigInteger left, const BigInteger& right) { return left /= right; }
    friend BigInteger operator%(BigInteger left, const BigInteger& right) { return left %= right; }
    friend bool operator==(const BigInteger& left, const BigInteger& right) { return left.CompareTo(right) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
        return left.CompareTo(right) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    struct Large;

    static BigInteger FromUnsigned(std::uint64_t value);
    static BigInteger Narrowed(std::shared_ptr<const Large> large);
    std::shared_ptr<const Large> Widened() const;
    int CompareTo(const BigInteger& other) const;

    std::int64_t _small = 0;
    /// Set only when the value does not fit `_small`. Never changed, so copies share it.
    std::shared_ptr<const Large> _large;
};

}  // namespace hollyfen

template <>
struct fmt::formatter<hollyfen::BigInteger> : hollyfen::ToStringFormatter {};
