/*
 * Scales a byte count by 1024 until it drops below one step or the units run out.
 */
#include "game/framework/assets/BundleDataLoadHandler.h"

#include <array>

#include "core/text/Format.h"

namespace hollyfen {

std::string BytesFormat(std::int64_t bytes) {
    constexpr std::array Units{"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    constexpr double Step = 1024.0;
    auto value = static_cast<double>(bytes);
    std::size_t unit = 0;
    // 1536 is divided once, giving 1.5 and "KB"; 1023 stays in "B".
    for (; value >= Step && unit + 1 < Units.size(); ++unit) {
        value /= Step;
    }
    return FormatText("{0:0.##} {1}", value, Units[unit]);
}

}  // namespace hollyfen
