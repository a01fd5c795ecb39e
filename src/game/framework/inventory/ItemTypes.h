/*
 * Defines the categories that items, equipment and stats are described by, and declares the colour
 * lookup for rarities.
 */
#pragma once

#include "core/math/Color.h"

namespace hollyfen {

// Unknown doubles as the search pattern's "any rarity"; a new item starts as Poor.
enum class ERareType { Unknown, Poor, Common, Uncommon, Rare, Epic, Legendary, Artifact };

enum class StatsType { Strength, Intellect, Stamina, Agility, Spirit };

enum class EquipmentSlot {
    Unknown,
    Head,
    Neck,
    Finger1,
    Finger2,
    Trinket1,
    Trinket2,
    Shoulder,
    Shirt,
    Chest,
    Waist,
    Legs,
    Feet,
    Wrist,
    Hands,
    Back,
    MainHand,
    OffHand,
    TwoHand,
};

enum class EArmorType { Unknown, Cloth, Leather, Mail, Plate, Shields };

// Sword is fixed at 5, so 4 has no name and the rest run from Bow at 6 to Staff at 11.
enum class EWeaponsType { Unknown, Axe, Dagger, Mace, Sword = 5, Bow, Crossbow, Gun, Thrown, Wand, Staff };

namespace RareColors {

/// Raises an argument error for a value outside the enumeration.
Color GetColor(ERareType rarity);

}  // namespace RareColors
}  // namespace hollyfen
