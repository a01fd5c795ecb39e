#pragma once

#include <string>
#include <string_view>

#include "core/text/Strings.h"
#include "core/time/DateTime.h"

namespace hollyfen {

/// Reads a date of the game server, which may have two blanks before its time. Raises FormatError.
inline DateTime ToDateTimeExact(std::string_view day) {
    return DateTime::ParseExact(ReplaceAll(day, "  ", " "), DateTime::ServerPattern);
}

inline std::string FormatExact(DateTime dateTime) {
    return dateTime.ToString(DateTime::ServerPattern);
}

}  // namespace hollyfen
