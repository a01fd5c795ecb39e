#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

struct ConfigInfo {
    void Describe(Fields& fields);

    std::string name;
    int version = 0;
};

/// Which configurations there are, and in which version.
struct Manifest {
    void Describe(Fields& fields);

    std::vector<ConfigInfo> configs;
};

/// The configurations shipped with the game.
struct DefaultConfig {
    struct Document {
        std::string name;
        std::string text;
    };

    /// Takes every JSON file of an asset folder, and makes the manifest from them so that it cannot fall behind.
    /// Raises an error when there are none, or one cannot be read.
    static DefaultConfig Load(std::string_view folder);

    std::string remoteConfigAddress;
    Manifest manifest;
    std::vector<Document> defaultConfigs;
};

}  // namespace hollyfen
