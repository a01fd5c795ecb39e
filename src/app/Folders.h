#pragma once

#include <filesystem>

namespace hollyfen {

/// Where saves and settings live unless the player names another folder: $XDG_DATA_HOME/hollyfen.
std::filesystem::path DefaultDataFolder();

/// The assets that belong to the running program, whether it is installed or still in its build folder.
std::filesystem::path FindAssetFolder();

}  // namespace hollyfen
