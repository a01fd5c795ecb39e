#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "core/Errors.h"

namespace hollyfen {

/// Where the game's chance comes from. The application or a test installs one with `Ambient<RandomSource>::Scope`.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A whole number in [min, maxExclusive). The range is never empty.
    virtual int NextInt(int min, int maxExclusive) = 0;
    /// A number in [0, 1].
    virtual float NextFraction() = 0;
};

/// Gives the same draws for the same seed on every platform, which the standard distributions do not promise.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : _state(seed) {}

    /// A seed that differs on every call.
    static std::uint64_t FreshSeed();

    int NextInt(int min, int maxExclusive) override;
    float NextFraction() override;

private:
    std::uint64_t NextBits();

    std::uint64_t _state;
};

/// Draws from the installed source. Not for secrets: a seeded run repeats every draw.
namespace Random {

/// A whole number from `min` up to, but never, `maxExclusive`; `min` when the two are equal.
int Range(int min, int maxExclusive);
/// A number from `min` to `max`, both included.
float Range(float min, float max);
/// A number from 0 to 1, both included.
float Value();
/// A version 4 identifier such as "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string Guid();

/// One element of a list. Raises ArgumentError for an empty one.
template <class List>
decltype(auto) Pick(List& items) {
    if (std::empty(items)) {
        throw ArgumentError("There is nothing to pick from");
    }
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(items))))];
}

/// Fisher-Yates, from the last element down.
template <class List>
void Shuffle(List& items) {
    for (std::size_t count = std::size(items); count > 1; --count) {
        using std::swap;
        swap(items[count - 1], items[static_cast<std::size_t>(Range(0, static_cast<int>(count)))]);
    }
}

}  // namespace Random
}  // namespace hollyfen
