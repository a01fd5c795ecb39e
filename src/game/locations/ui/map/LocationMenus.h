#pragma once

#include <optional>
#include <string_view>

#include "game/common/LocationsMenuConfig.h"

/// What the map and the other menus of locations have in common.
namespace hollyfen::LocationMenus {

/// A missing configuration is logged.
std::optional<LocationsMenuConfig> ReadConfig(std::string_view name);

/// Switches to a location, and puts it on the main screen at once.
void GoTo(int locationIndex);

}  // namespace hollyfen::LocationMenus
