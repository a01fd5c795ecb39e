/*
 * Builds the wearable items in two layers: a shared base with slot, durability and stats, and
 * final classes that add their own kind and figure.
 */
#pragma once

#include <memory>

#include "game/framework/inventory/BaseItem.h"
#include "game/framework/inventory/IntProgressValue.h"
#include "game/framework/inventory/StatsModifier.h"

namespace hollyfen {

/// An item that is worn in a slot, wears out, and changes its wearer's stats.
class BaseEquipment : public BaseItem {
public:
    static constexpr int NewDurability = 10;

    // Each class overrides this with its own type, since the inherited version would slice the
    // copy down to its base.
    std::shared_ptr<BaseItem> Copy() const override { return std::make_shared<BaseEquipment>(*this); }

    EquipmentSlot useSlot = EquipmentSlot::Unknown;
    // Starts full at 10 of 10, while a copy takes over the wear of its source.
    IntProgressValue durability{NewDurability};
    StatsModifier stats;
};

class Armor final : public BaseEquipment {
public:
    Armor();
    std::shared_ptr<BaseItem> Copy() const override { return std::make_shared<Armor>(*this); }

    EArmorType armorType = EArmorType::Unknown;
    int armorCapacity = 1;
};

class Weapon final : public BaseEquipment {
public:
    Weapon();
    std::shared_ptr<BaseItem> Copy() const override { return std::make_shared<Weapon>(*this); }

    int damage = 0;
    EWeaponsType weaponType = EWeaponsType::Unknown;
};

}  // namespace hollyfen
