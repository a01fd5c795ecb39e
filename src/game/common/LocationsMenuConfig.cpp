/*
 * Ties the map's cards and the avatar name pattern to the field names of their configuration
 * record.
 */
#include "game/common/LocationsMenuConfig.h"

namespace hollyfen {

void LocationsMenuItem::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("image", image);
}

void LocationsMenuConfig::Describe(Fields& fields) {
    fields("avatarAlias", avatarAlias);
    fields("locations", locations);
}

}  // namespace hollyfen
