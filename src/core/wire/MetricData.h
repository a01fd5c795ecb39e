#pragma once

#include <string>

#include "core/records/Fields.h"

namespace hollyfen {

/// An analytics event for the game server.
struct MetricData {
    std::string ToString() const {
        return "MetricData ( eventName : " + eventName + " , jsonData : " + jsonData + " );";
    }

    void Describe(Fields& fields);

    std::string eventName;
    /// The parameters, as a JSON object inside this text.
    std::string jsonData;
};

}  // namespace hollyfen
