#pragma once

#include <string>

#include "core/time/DateTime.h"

namespace hollyfen {

/// Who is asking, as proved by the session, and when.
struct ServerCall {
    std::string userId;
    /// UTC, in whole seconds.
    DateTime now;
};

}  // namespace hollyfen
