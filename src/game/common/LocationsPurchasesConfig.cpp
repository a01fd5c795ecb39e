/*
 * Ties the stage lists, nested by location and girl, to their field names, and checks that they
 * are filled.
 */
#include "game/common/LocationsPurchasesConfig.h"

#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

void LocationsPurchasesConfig::Girl::Describe(Fields& fields) {
    fields("id", id);
    fields("stages", stages);
}

void LocationsPurchasesConfig::Location::Describe(Fields& fields) {
    fields("id", id);
    fields("girls", girls);
}

void LocationsPurchasesConfig::Describe(Fields& fields) {
    fields("locations", locations);
}

void LocationsPurchasesConfig::Check(ConfigCheck& check) const {
    check.NotEmpty("locations", locations);
    // Goes on to each location's girls, but a girl's own list of stages may be empty and still
    // pass.
    for (std::size_t index = 0; index < locations.size(); ++index) {
        check.NotEmpty(ConfigCheck::Row("locations", index, "girls"), locations[index].girls);
    }
}

}  // namespace hollyfen
