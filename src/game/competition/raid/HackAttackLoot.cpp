/*
 * Works out a raid's numbers: the most it may take, how that splits over three picks, and which
 * scene it plays in.
 */
#include "game/competition/raid/HackAttackLoot.h"

#include <algorithm>
#include <cmath>

#include "core/math/Random.h"

namespace hollyfen {
namespace {

/// The scenes go by the first ten locations; the draw adds one, and the last it can give is scene nine.
constexpr int TotalLocations = 10;
constexpr float SmallestThird = 0.7F;
constexpr float LargestThird = 1.3F;

}  // namespace

int HackAttackLootCap(float maxStealPercent, int victimBalance, int drawnForBet) {
    const float share = std::floor(maxStealPercent * static_cast<float>(victimBalance));
    return std::max(0, std::min(static_cast<int>(share), drawnForBet));
}

// For a cap of 100 the first two draws lie between 24 and 44, and the last part takes the rest.
// For a cap of 1 the first part takes it all and the others are 0.
std::array<int, 3> SplitHackAttackLoot(int cap) {
    const float third = static_cast<float>(cap) / 3.0F;
    std::array<int, 3> parts{};
    int remaining = cap;
    for (int part = 0; part < 2; ++part) {
        const auto drawn = static_cast<int>(std::ceil(Random::Range(SmallestThird * third, LargestThird * third)));
        parts[part] = std::min(drawn, remaining);
        remaining -= parts[part];
    }
    parts[2] = remaining;
    Random::Shuffle(parts);
    return parts;
}

int DrawHackAttackRaidScene(int maxLocationIndex) {
    const int highest = std::min(maxLocationIndex + 1, TotalLocations - 1);
    int lowest = std::max(0, maxLocationIndex - 1);
    // Past the last scenes the range would be empty: index 12 gives 11 to 9, which becomes 8 to 9
    // and so scene 9.
    if (lowest >= highest) {
        lowest = std::max(0, highest - 1);
    }
    return Random::Range(lowest, highest) + 1;
}

}  // namespace hollyfen
