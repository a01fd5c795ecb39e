#include "game/secretroom/teachersday/TeachersWheelConfig.h"

#include <algorithm>
#include <set>

#include "game/framework/WeightedDraw.h"
#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {
namespace {

constexpr int FullCircle = 360;

}  // namespace

void TeacherWheelItem::Describe(Fields& fields) {
    fields("itemId", itemId);
    fields("itemType", itemType);
    fields("itemSubType", itemSubType);
    fields("rewardMoney", rewardMoney);
    fields("rewardEnergy", rewardEnergy);
    fields("weight", weight);
}

void TeacherWheelConfig::Describe(Fields& fields) {
    fields("wheelItems", wheelItems);
}

int TeacherWheelConfig::Draw() const {
    if (wheelItems.empty()) {
        return -1;
    }
    const TeacherWheelItem* won = DrawWeighted(wheelItems, &TeacherWheelItem::weight);
    // With every weight at 0 the first item wins.
    return won != nullptr ? static_cast<int>(won - wheelItems.data()) : 0;
}

void TeacherWheelConfig::LowerWeights(const std::vector<int>& wonIds, int weight) {
    for (TeacherWheelItem& item : wheelItems) {
        if (std::ranges::find(wonIds, item.itemId) != wonIds.end()) {
            item.weight = weight;
        }
    }
}

void TeachersWheelConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("configs", configs);
}

/// A wheel is drawn as equal slices, one for each item, and turns to the slice that the draw won: every teacher needs
/// the same number of items, and that number must share out the circle. A wheel whose item ids repeat could not tell
/// which one was won.
void TeachersWheelConfig::Check(ConfigCheck& check) {
    check.NotEmpty("productId", productId);
    if (std::ssize(configs) != TeacherCount) {
        check.Refuse("configs", fmt::format("has {} wheels, and there are {} teachers", configs.size(), TeacherCount));
        return;
    }
    const int sectors = SectorCount();
    if (sectors == 0 || FullCircle % sectors != 0) {
        check.Refuse("configs[0].wheelItems", fmt::format("has {} items, which do not share out a circle", sectors));
    }
    for (std::size_t teacher = 0; teacher < configs.size(); ++teacher) {
        const std::string field = ConfigCheck::Row("configs", teacher, "wheelItems");
        auto& items = configs[teacher].wheelItems;
        if (std::ssize(items) != sectors) {
            check.Refuse(field, fmt::format("has {} items, and the first wheel {}", items.size(), sectors));
        }
        std::set<int> ids;
        for (const TeacherWheelItem& item : items) {
            if (!ids.insert(item.itemId).second) {
                check.Refuse(field, fmt::format("holds the item id {} twice", item.itemId));
            }
        }
        check.Weights(field, items, &TeacherWheelItem::weight, "weight");
        if (!items.empty() && items.back().weight < 2) {
            check.Replace(ConfigCheck::Row(field, items.size() - 1, "weight"),
                          "is below 2, so that the last item could never be won, and counts as 2");
            items.back().weight = 2;
        }
    }
}

}  // namespace hollyfen
