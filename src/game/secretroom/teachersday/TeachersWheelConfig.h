#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

class ConfigCheck;

enum class TeacherWheelItemType { Clothes = 0, Photo = 1 };

/// One sector of a teacher's wheel.
struct TeacherWheelItem {
    void Describe(Fields& fields);

    /// Unique within the teacher. A clothes item's id is also a clothes bundle of her figure and the name of its icon.
    int itemId = 0;
    TeacherWheelItemType itemType = TeacherWheelItemType::Clothes;
    /// A photo's message id, which also names its picture.
    int itemSubType = 0;
    /// Paid instead when the item is won again.
    int rewardMoney = 0;
    int rewardEnergy = 0;
    int weight = 0;
};

/// The wheel of one teacher.
struct TeacherWheelConfig {
    void Describe(Fields& fields);

    /// The index of the item that a spin wins. The first item at whose running sum the roll arrives wins, so a roll
    /// of 0 goes to the first one and the last one covers one value fewer than its weight.
    int Draw() const;
    /// A won item draws with `weight` from then on, for as long as this copy of the configuration is used.
    void LowerWeights(const std::vector<int>& wonIds, int weight);

    std::vector<TeacherWheelItem> wheelItems;
};

/// The configuration "TeachersWheelConfig": one wheel for each of the three teachers, and the product id of the chest
/// that the wheel page sells.
struct TeachersWheelConfig {
    static constexpr std::string_view ConfigName = "TeachersWheelConfig";
    static constexpr int TeacherCount = 3;
    /// What a won item draws with, unless the wheel page says otherwise.
    static constexpr int WeightForCollectedItems = 3;

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);

    /// The sectors of every wheel, which its page draws as equal slices of the circle.
    int SectorCount() const { return configs.empty() ? 0 : static_cast<int>(configs.front().wheelItems.size()); }

    std::string productId;
    std::vector<TeacherWheelConfig> configs;
};

}  // namespace hollyfen
