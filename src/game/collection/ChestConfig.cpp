#include "game/collection/ChestConfig.h"

namespace hollyfen {

void ChestConfig::ChestReward::Describe(Fields& fields) {
    fields("id", id);
    fields("nameAlias", nameAlias);
    fields("priceFormula", priceFormula);
    fields("spriteAlias", spriteAlias);
    fields("rewards", rewards);
}

void ChestConfig::Describe(Fields& fields) {
    fields("chestData", chestData);
}

}  // namespace hollyfen
