#pragma once

#include <string>
#include <string_view>

#include "core/async/Task.h"

namespace hollyfen {

/// The game's own version, and whether the server still accepts it.
class ApplicationUpdatesManager {
public:
    ApplicationUpdatesManager() = delete;

    /// The server knows no other platform.
    static constexpr std::string_view Os = "android";

    /// As requests carry it: with a point for a comma, and without blanks.
    static std::string Version();

    /// Whether the server publishes a higher version. When that cannot be found out, it does not.
    static Task<bool> CheckForUpdate();
    /// Where the server says that the newer version is to be had, as the last check read it; empty when it names none.
    static const std::string& UpdateLink() { return _updateLink; }

private:
    static inline std::string _updateLink;
};

}  // namespace hollyfen
