/*
 * Binds the stages configuration to its field names: locations hold girls, and each girl holds her
 * list of stages.
 */
#include "game/locations/LocationsPurchasesConfig.h"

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

}  // namespace hollyfen
