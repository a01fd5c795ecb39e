#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

namespace hollyfen {

enum class LocationState {
    /// No girls are configured for it.
    Empty = 0,
    Locked = 1,
    /// Being unlocked, after the location before it was completed.
    Unlocked = 2,
    Normal = 3,
};

/// One girl on a map card.
struct ProgressData {
    /// The share of her stages that are bought.
    float value = 0.0F;
    Sprite image;
};

/// What one card of the map shows.
struct LocationItemCellDto {
    /// The location's number, from 1.
    int counter = 0;
    std::string name;
    Sprite image;
    std::vector<ProgressData> progress;
    LocationState state = LocationState::Empty;
};

}  // namespace hollyfen
