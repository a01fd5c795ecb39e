/*
 * Builds the keys of the content that goes with the locations reached. Both lists begin at the
 * first location that is not packaged, and add 1 to the highest index to get a location number.
 */
#include "game/common/LocationBundles.h"

#include <algorithm>

#include <fmt/core.h>

namespace hollyfen::LocationBundles {
namespace {

constexpr int FirstDownloadedNumber = 3;
constexpr int FirstPreloadedGirl = 7;
constexpr int GirlsPerLocation = 3;
constexpr int PicturesPerGirl = 4;

}  // namespace

bool IsPackaged(int locationNumber) {
    return locationNumber < FirstDownloadedNumber;
}

std::string KeyOf(int locationNumber) {
    return fmt::format("Assets/Data/Prefabs/Locations/Location_{}.prefab", locationNumber);
}

std::vector<std::string> KeysUpTo(int maxLocationIndex, int locationCount) {
    std::vector<std::string> keys;
    // With a highest index of 4 and 4 locations, the numbers run from 3 to min(5, 4) = 4, which
    // gives two keys. An index of 1 or less gives an empty list.
    for (int number = FirstDownloadedNumber; number <= std::min(maxLocationIndex + 1, locationCount); ++number) {
        keys.push_back(KeyOf(number));
    }
    return keys;
}

std::vector<std::string> TextureKeysUpTo(int maxLocationIndex) {
    std::vector<std::string> keys;
    for (int number = FirstDownloadedNumber; number <= maxLocationIndex + 1; ++number) {
        const int firstGirl = FirstPreloadedGirl + number - FirstDownloadedNumber;
        for (int girl = firstGirl; girl < firstGirl + GirlsPerLocation; ++girl) {
            // Pictures count from 1, and each adds two keys, so a girl has eight: for girl 7 they
            // run from G7_F1 and 7_cards1 to G7_F4 and 7_cards4.
            for (int picture = 1; picture <= PicturesPerGirl; ++picture) {
                keys.push_back(fmt::format("G{}_F{}", girl, picture));
                keys.push_back(fmt::format("{}_cards{}", girl, picture));
            }
        }
    }
    return keys;
}

}  // namespace hollyfen::LocationBundles
