/*
 * Finds the data folder from the environment, and the assets from the place of the running
 * program.
 */
#include "app/Folders.h"

#include <cstdlib>

#include "core/Errors.h"

namespace hollyfen {
namespace {

std::filesystem::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // An unset variable reads as an empty path, so unset, empty and relative values all fall
    // through to HOME.
    if (const auto dataHome = FromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "hollyfen";
    }
    if (const auto home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share/hollyfen";
    }
    throw Error("there is no home folder; name a data folder with --data");
}

std::filesystem::path FindAssetFolder() {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program in /usr/bin finds /usr/share/hollyfen/assets, and one in /src/build/app finds
    // /src/assets. A candidate counts only if it holds an `art` folder.
    for (const char* candidate : {"../share/hollyfen/assets", "../../assets"}) {
        if (std::filesystem::is_directory(programs / candidate / "art")) {
            return (programs / candidate).lexically_normal();
        }
    }
    throw Error("the game's assets are not near " + programs.string());
}

}  // namespace hollyfen
