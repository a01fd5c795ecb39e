#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

class ConfigCheck;

/// Who a girl is and where her assets are. Location L holds the ids 3L+1 to 3L+3.
struct GirlView {
    void Describe(Fields& fields);

    int id = 0;
    int age = 0;
    /// A translation key.
    std::string name;
    /// The path of her dialog files; {0} is the dialog's number.
    std::string dialogConfig;
    std::string dialogAnimation;
    std::string locationAnimation;
    /// The photo that her dice duel grants.
    int photoId = 0;
};

struct LocationGirlsConfig {
    void Describe(Fields& fields);

    std::vector<GirlView> girls;
};

/// The configuration "LocationsGirls", by location index.
struct LocationsGirlsConfig {
    /// Searches every location; null when no girl has that id.
    const GirlView* FindGirl(int girlId) const;

    void Describe(Fields& fields);
    /// Refuses a game without locations, or a location without girls.
    void Check(ConfigCheck& check) const;

    std::vector<LocationGirlsConfig> locations;
};

}  // namespace hollyfen
