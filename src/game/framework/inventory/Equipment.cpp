/*
 * Gives new armor and weapons their default name and description.
 */
#include "game/framework/inventory/Equipment.h"

#include <string_view>

#include <fmt/core.h>

#include "core/records/EnumNames.h"

namespace hollyfen {
namespace {

void Name(BaseItem& item, std::string_view name, std::string_view kind) {
    item.itemName = name;
    item.description = fmt::format("{}  {}  {}", kind, EnumName(item.rareType), name);
}

}  // namespace

// The member initialisers have already run, so the text says Unknown and Poor, and later changes
// to either field leave it as it is.
Armor::Armor() {
    Name(*this, "Armor", EnumName(armorType));
}

Weapon::Weapon() {
    Name(*this, "Weapon", EnumName(weaponType));
}

}  // namespace hollyfen
