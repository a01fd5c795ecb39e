#include "core/math/Random.h"

#include <cmath>
#include <random>
#include <string_view>

#include "core/Ambient.h"

namespace hollyfen {

std::uint64_t SeededRandom::FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

// SplitMix64.
std::uint64_t SeededRandom::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int SeededRandom::NextInt(int min, int maxExclusive) {
    // 64 bits over a range of at most 32 leave a bias below one in four billion.
    const auto width = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % width));
}

float SeededRandom::NextFraction() {
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(NextBits() & Steps) / static_cast<float>(Steps);
}

namespace Random {

int Range(int min, int maxExclusive) {
    if (min == maxExclusive) {
        return min;
    }
    RandomSource& source = Ambient<RandomSource>::Get();
    return min < maxExclusive ? source.NextInt(min, maxExclusive) : source.NextInt(maxExclusive, min) + 1;
}

float Range(float min, float max) {
    // Unlike min + (max - min) * t, this gives both ends exactly and never leaves them.
    return std::lerp(min, max, Value());
}

float Value() {
    return Ambient<RandomSource>::Get().NextFraction();
}

std::string Guid() {
    constexpr std::string_view HexDigits = "0123456789abcdef";
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : text) {
        if (place == 'x' || place == 'y') {
            place = HexDigits[static_cast<std::size_t>(place == 'x' ? Range(0, 16) : Range(8, 12))];
        }
    }
    return text;
}

}  // namespace Random
}  // namespace hollyfen
