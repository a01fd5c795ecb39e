#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

/// One card of the map.
struct LocationsMenuItem {
    void Describe(Fields& fields);

    int id = 0;
    /// A translation key.
    std::string name;
    std::string image;
};

/// The configuration "LocationsMenu", by location index.
struct LocationsMenuConfig {
    void Describe(Fields& fields);

    /// The name of a girl's avatar sprite; {0} is her id.
    std::string avatarAlias;
    std::vector<LocationsMenuItem> locations;
};

}  // namespace hollyfen
