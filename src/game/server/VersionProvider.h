#pragma once

#include <optional>

#include "core/async/Task.h"
#include "core/records/Fields.h"

namespace hollyfen {

/// What the server publishes for one platform.
struct AndroidSettings {
    void Describe(Fields& fields);

    float productionVersion = 0.0F;
    /// Where the newer version is to be had, for the devices that have no store of their own.
    std::string updateLink;
};

struct IOSSettings : AndroidSettings {};

/// Reads the published versions. Both give nothing without a connection or a record, and fail when the read does.
namespace VersionProvider {

Task<std::optional<AndroidSettings>> GetAndroidSettings();
Task<std::optional<IOSSettings>> GetIOSSettings();

}  // namespace VersionProvider
}  // namespace hollyfen
