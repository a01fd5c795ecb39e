#pragma once

#include <string>
#include <vector>

#include "game/server/analytics/AnalyticsTypes.h"

namespace hollyfen {

/// An event that goes to the analytics hub as it is. Features normally fire signals of their own instead.
struct AnalyticsSignal {
    std::string eventName;
    EventParams eventParams;
    std::vector<AnalyticSystemName> analyticSystems;
};

}  // namespace hollyfen
