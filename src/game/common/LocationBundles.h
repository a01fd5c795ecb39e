#pragma once

#include <string>
#include <vector>

#include "core/async/Owner.h"

/// Which downloadable content goes with which locations. Numbers count from 1, indexes from 0.
namespace hollyfen::LocationBundles {

/// The pause before a failed download is tried again.
constexpr Seconds RetryDelay = 1s;

/// Whether the location ships with the game.
bool IsPackaged(int locationNumber);

std::string KeyOf(int locationNumber);

/// The bundles of the locations reached, without those that ship with the game.
std::vector<std::string> KeysUpTo(int maxLocationIndex, int locationCount);

/// The girls' pictures that are worth loading ahead.
std::vector<std::string> TextureKeysUpTo(int maxLocationIndex);

}  // namespace hollyfen::LocationBundles
