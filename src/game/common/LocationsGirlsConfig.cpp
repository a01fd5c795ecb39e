/*
 * Names the fields of the girls' configuration for reading and checks that it is filled. A girl is
 * found by going through the lists, not by working out her location from her id.
 */
#include "game/common/LocationsGirlsConfig.h"

#include "game/framework/config/ConfigCheck.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

const GirlView* LocationsGirlsConfig::FindGirl(int girlId) const {
    for (const LocationGirlsConfig& location : locations) {
        // Id 5 finds nothing among location 0's ids 1 to 3 and is met in location 1. The pointer
        // leads into that location's list, so it holds only while the lists stay unchanged.
        if (const GirlView* girl = FindBy(location.girls, &GirlView::id, girlId)) {
            return girl;
        }
    }
    return nullptr;
}

void LocationsGirlsConfig::Check(ConfigCheck& check) const {
    check.NotEmpty("locations", locations);
    for (std::size_t index = 0; index < locations.size(); ++index) {
        check.NotEmpty(ConfigCheck::Row("locations", index, "girls"), locations[index].girls);
    }
}

void GirlView::Describe(Fields& fields) {
    fields("id", id);
    fields("age", age);
    fields("name", name);
    fields("dialogConfig", dialogConfig);
    fields("dialogAnimation", dialogAnimation);
    fields("locationAnimation", locationAnimation);
    fields("photoId", photoId);
}

void LocationGirlsConfig::Describe(Fields& fields) {
    fields("girls", girls);
}

void LocationsGirlsConfig::Describe(Fields& fields) {
    fields("locations", locations);
}

}  // namespace hollyfen
