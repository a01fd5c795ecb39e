/*
 * Maps the dossier's records to their configuration fields and looks a profile up by teacher.
 */
#include "game/secretroom/DossierConfig.h"

#include <algorithm>

namespace hollyfen {

void DossierConfig::Item::Describe(Fields& fields) {
    fields("bonusType", bonusType);
    fields("alias", alias);
    fields("nameAlias", nameAlias);
    fields("age", age);
    fields("body", body);
    fields("preference", preference);
    fields("spriteAlias", spriteAlias);
    fields("factsAlias", factsAlias);
}

void DossierConfig::Describe(Fields& fields) {
    fields("items", items);
}

const DossierConfig::Item* DossierConfig::Find(TeacherBonusType type) const {
    const auto item = std::ranges::find(items, type, &Item::bonusType);
    // The pointer leads into the items vector, so it must not be kept across a change to that
    // vector.
    return item != items.end() ? &*item : nullptr;
}

}  // namespace hollyfen
