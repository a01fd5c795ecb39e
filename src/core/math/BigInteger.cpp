/*
 * Keeps a whole number in 64 bits or, when it does not fit, in a shared libtommath integer.
 * Arithmetic tries the 64-bit way first, and otherwise widens both operands, runs the library call
 * into a fresh result and narrows that. Narrowed alone decides which form a result takes, so a set
 * `_large` means that the value lies outside 64 bits; Sign, CompareTo and the conversions rest on
 * this. The size of powers and of large products is estimated with Log2 before the work is done.
 */
#include "core/math/BigInteger.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <ostream>

#include <tommath.h>

#include "core/Errors.h"
#include "core/text/Strings.h"

namespace hollyfen {
namespace {

using Limits32 = std::numeric_limits<std::int32_t>;
using Limits64 = std::numeric_limits<std::int64_t>;

// Decimal text is converted in the largest chunks that fit one of the library's digits.
constexpr std::size_t ChunkDigits = MP_DIGIT_BIT >= 60 ? 18 : 8;

// `exponent` goes no higher than ChunkDigits. 10^18 is below 2^60, about 1.15 * 10^18, so the
// power fits one library digit as well.
constexpr mp_digit PowerOfTen(std::size_t exponent) {
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

/// Arguments are validated before the library sees them, so the only failure left is memory.
void Check(mp_err result) {
    if (result != MP_OKAY) {
        throw std::bad_alloc();
    }
}

// `bits` is a sum or multiple of logarithms. Minus infinity, from a zero factor, passes as it
// should; a NaN would pass as well, so callers take Abs before Log2.
void RequireProductFits(double bits) {
    if (bits > BigInteger::MaxProductBits) {
        throw OverflowError("The number is too large");
    }
}

// Has to run before the 64-bit paths, where dividing by zero is undefined behaviour.
void RequireDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) {
        throw DivideByZeroError("Attempted to divide by zero");
    }
}

}  // namespace

// Owns one `mp_int` and its memory. A plain copy would share the digits and free them twice, so
// copying is off and values are shared through `shared_ptr`.
struct BigInteger::Large {
    Large() { Check(mp_init(&value)); }
    ~Large() { mp_clear(&value); }
    Large(const Large&) = delete;
    Large& operator=(const Large&) = delete;

    // `operation` takes two inputs and an output, and returns an `mp_err`. The output is always a
    // new Large, because the operands may be shared with other values or be one and the same, as
    // in `square *= square`.
    template <class Operation>
    static BigInteger Apply(Operation operation, const BigInteger& left, const BigInteger& right) {
        auto result = std::make_shared<Large>();
        Check(operation(&left.Widened()->value, &right.Widened()->value, &result->value));
        return Narrowed(std::move(result));
    }

    mp_int value{};
};

// Reached from the converting constructor for unsigned values of 2^63 and above, which turn
// negative when cast to a signed 64-bit number.
BigInteger BigInteger::FromUnsigned(std::uint64_t value) {
    auto large = std::make_shared<Large>();
    mp_set_u64(&large->value, value);
    return Narrowed(std::move(large));
}

BigInteger BigInteger::Narrowed(std::shared_ptr<const Large> large) {
    const mp_int& value = large->value;
    const int bits = mp_count_bits(&value);
    // The bit count ignores the sign, so -2^63 has 64 bits though it fits. It is the one negative
    // 64-bit magnitude with 63 trailing zeros; -2^63 - 1 and +2^63 both stay large.
    const bool isLowest = bits == 64 && mp_isneg(&value) && mp_cnt_lsb(&value) == 63;
    if (bits < 64 || isLowest) {
        return mp_get_i64(&value);
    }
    BigInteger result;
    result._large = std::move(large);
    return result;
}

// Shares the large form when there is one; a small value is copied into a new Large at each call.
std::shared_ptr<const BigInteger::Large> BigInteger::Widened() const {
    if (_large) {
        return _large;
    }
    auto large = std::make_shared<Large>();
    mp_set_i64(&large->value, _small);
    return large;
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (auto value = TryParse(text)) {
        return *value;
    }
    throw FormatError(fmt::format("'{}' is not a whole number", text));
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Only one sign has been removed, so "+-5" fails here, and a lone "-" fails as empty.
    if (text.empty() || !std::ranges::all_of(text, IsAsciiDigit)) {
        return std::nullopt;
    }
    // The text is bare digits by now, so the value is not negative and negating it cannot
    // overflow. "-9223372036854775808" misses this path, as its magnitude is 2^63, and becomes
    // small again when the large magnitude is negated.
    if (const auto small = TryParseInt64(text)) {
        return negative ? -*small : *small;
    }
    auto large = std::make_shared<Large>();
    while (!text.empty()) {
        const std::string_view digits = text.substr(0, ChunkDigits);
        mp_digit chunk = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), chunk);
        // Shifts by the length of this chunk, as the last may be shorter. With chunks of 18, a
        // text of 20 digits is read as 18 digits, then times 100 plus the last two.
        Check(mp_mul_d(&large->value, PowerOfTen(digits.size()), &large->value));
        Check(mp_add_d(&large->value, chunk, &large->value));
        text.remove_prefix(digits.size());
    }
    const BigInteger magnitude = Narrowed(std::move(large));
    return negative ? -magnitude : magnitude;
}

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) {
        throw OverflowError("The value is not a finite number");
    }
    // Below 2^63 the cast is defined and drops the fraction. From there on a double has no
    // fraction left to drop.
    if (std::abs(value) < 0x1p63) {
        return static_cast<std::int64_t>(value);
    }
    constexpr int MantissaBits = std::numeric_limits<double>::digits;
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // The 53 mantissa bits become a whole number, scaled by a power of two. 2^64 is 0.5 * 2^65, so
    // this gives 2^52 * 2^12. The exponent is at least 64 here, which keeps the one for Pow
    // positive.
    return static_cast<std::int64_t>(std::ldexp(fraction, MantissaBits)) * Pow(2, exponent - MantissaBits);
}

// Words {0, 1} give 2^32. Small results are narrowed, and zero stays zero even when `negative` is
// set.
BigInteger BigInteger::FromMagnitudeWords(std::span<const std::uint32_t> words, bool negative) {
    auto large = std::make_shared<Large>();
    Check(
        mp_unpack(&large->value, words.size(), MP_LSB_FIRST, sizeof(std::uint32_t), MP_NATIVE_ENDIAN, 0, words.data()));
    const BigInteger magnitude = Narrowed(std::move(large));
    return negative ? -magnitude : magnitude;
}

// The sign is lost here, so a caller that wants the value back has to keep it for
// FromMagnitudeWords.
std::vector<std::uint32_t> BigInteger::MagnitudeWords() const {
    const auto large = Widened();
    std::vector<std::uint32_t> words(mp_pack_count(&large->value, 0, sizeof(std::uint32_t)));
    Check(mp_pack(words.data(), words.size(), nullptr, MP_LSB_FIRST, sizeof(std::uint32_t), MP_NATIVE_ENDIAN, 0,
                  &large->value));
    return words;
}

BigInteger BigInteger::Pow(const BigInteger& base, std::int32_t exponent) {
    if (exponent < 0) {
        throw ArgumentError("The exponent must not be negative");
    }
    if (!base.IsZero()) {
        // Checked before any multiplying: 10^20000 needs about 66439 bits and is refused at once.
        // Zero is left out, as its logarithm is minus infinity.
        RequireProductFits(Log2(Abs(base)) * exponent);
    }
    BigInteger result = 1;
    BigInteger square = base;
    // Squares the base for each binary digit of the exponent and multiplies in those that are set:
    // 13 = 8 + 4 + 1 uses the 8th, 4th and 1st powers.
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1) {
            result *= square;
        }
        // The last square would go unused, and could itself raise OverflowError: a base of 40000
        // bits to the power 1 is allowed, but its square is not.
        if (exponent > 1) {
            square *= square;
        }
    }
    return result;
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    return value.Sign() < 0 ? -value : value;
}

double BigInteger::Log2(const BigInteger& value) {
    if (!value._large) {
        return std::log2(static_cast<double>(value._small));
    }
    // The leading bits alone decide the result, and the whole value may not fit a double.
    const int dropped = mp_count_bits(&value._large->value) - Limits64::digits;
    Large leading;
    // Keeps the top 63 bits and adds the dropped count back. 2^100 has 101 bits, so 38 are
    // dropped, and 62 + 38 gives 100.
    Check(mp_div_2d(&value._large->value, dropped, &leading.value, nullptr));
    return std::log2(mp_get_double(&leading.value)) + dropped;
}

int BigInteger::Sign() const {
    if (_large) {
        // A large value is never zero, so two answers are enough.
        return mp_isneg(&_large->value) ? -1 : 1;
    }
    return static_cast<int>(_small > 0) - static_cast<int>(_small < 0);
}

bool BigInteger::FitsInt32() const {
    return !_large && _small >= Limits32::min() && _small <= Limits32::max();
}

std::int32_t BigInteger::ToInt32() const {
    if (!FitsInt32()) {
        throw OverflowError("The value does not fit 32 bits");
    }
    return static_cast<std::int32_t>(_small);
}

std::int64_t BigInteger::ToInt64() const {
    if (_large) {
        throw OverflowError("The value does not fit 64 bits");
    }
    return _small;
}

std::int32_t BigInteger::ToInt32Clamped() const {
    // `clamp` returns a reference, perhaps to one of the temporary limits, so ToInt32 has to be
    // called within the same expression.
    return std::clamp<BigInteger>(*this, Limits32::min(), Limits32::max()).ToInt32();
}

double BigInteger::ToDouble() const {
    return _large ? mp_get_double(&_large->value) : static_cast<double>(_small);
}

std::string BigInteger::ToString() const {
    if (!_large) {
        return std::to_string(_small);
    }
    // A copy to divide down, since `_large` may be shared.
    Large rest;
    Check(mp_abs(&_large->value, &rest.value));
    std::vector<mp_digit> chunks;
    while (!mp_iszero(&rest.value)) {
        // The quotient stays in `rest` and the remainder becomes a chunk, lowest first. A large
        // value is not zero, so there is at least one chunk for `back` below.
        Check(mp_div_d(&rest.value, PowerOfTen(ChunkDigits), &rest.value, &chunks.emplace_back()));
    }
    std::string text = (Sign() < 0 ? "-" : "") + std::to_string(chunks.back());
    for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
        // Chunks after the first need their leading zeros. With chunks of 18, 10^19 + 5 splits
        // into 10 and 5, and without padding would read "105".
        text += fmt::format("{:0{}}", *chunk, ChunkDigits);
    }
    return text;
}

BigInteger BigInteger::operator-() const {
    // Subtracting from zero brings the overflow check along: the negative of -2^63 does not fit
    // and becomes large.
    return BigInteger() - *this;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    std::int64_t sum = 0;
    // The builtin reports overflow instead of running into undefined behaviour, and `sum` is used
    // only when it reports none.
    const bool staysSmall = !_large && !other._large && !__builtin_add_overflow(_small, other._small, &sum);
    return *this = staysSmall ? sum : Large::Apply(mp_add, *this, other);
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    std::int64_t difference = 0;
    const bool staysSmall = !_large && !other._large && !__builtin_sub_overflow(_small, other._small, &difference);
    return *this = staysSmall ? difference : Large::Apply(mp_sub, *this, other);
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    std::int64_t product = 0;
    if (!_large && !other._large && !__builtin_mul_overflow(_small, other._small, &product)) {
        return *this = product;
    }
    RequireProductFits(Log2(Abs(*this)) + Log2(Abs(other)));
    return *this = Large::Apply(mp_mul, *this, other);
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    RequireDivisor(other);
    // The lowest value is kept out because -2^63 / -1 is 2^63, which overflows 64 bits. The
    // library path returns it as a large value.
    if (!_large && !other._large && _small != Limits64::min()) {
        return *this = _small / other._small;
    }
    const auto divide = [](const mp_int* a, const mp_int* b, mp_int* result) { return mp_div(a, b, result, nullptr); };
    return *this = Large::Apply(divide, *this, other);
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    RequireDivisor(other);
    if (!_large && !other._large && _small != Limits64::min()) {
        return *this = _small % other._small;
    }
    // `mp_div` gives the remainder the dividend's sign, as `%` does above, so -7 % 2 is -1 on
    // either path; `mp_mod` would follow the divisor.
    const auto divide = [](const mp_int* a, const mp_int* b, mp_int* result) { return mp_div(a, b, nullptr, result); };
    return *this = Large::Apply(divide, *this, other);
}

int BigInteger::CompareTo(const BigInteger& other) const {
    if (_large && other._large) {
        return mp_cmp(&_large->value, &other._large->value);
    }
    if (_large || other._large) {
        // With one large side its sign settles the order, as it lies beyond every 64-bit value:
        // above them all if positive, below if negative.
        return _large ? Sign() : -other.Sign();
    }
    return static_cast<int>(_small > other._small) - static_cast<int>(_small < other._small);
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
    return stream << value.ToString();
}

}  // namespace hollyfen
