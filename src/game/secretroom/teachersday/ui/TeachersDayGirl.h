#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hollyfen {

class SkeletonGraphic;

/// A piece of a teacher's clothes on the wheel page: what she wears in its place until it is won, and once it is.
struct SkinItemsBundle {
    void Describe(Fields& fields);

    /// A clothes item id of her wheel; "bundleId" in a template, where "id" names the node.
    int id = 0;
    std::vector<std::string> defaultItems;
    std::vector<std::string> skinItems;
};

/// One teacher's figure on the wheel page, dressed in what she has won there.
class TeachersDayGirl final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Dresses her in the won pieces of `worn`, and in the defaults of the rest. Every piece worn fires
    /// `ShowTeacherDialog`.
    void ApplyClothes(const std::vector<int>& worn) const;
    bool AllClothesOn(const std::vector<int>& worn) const { return worn.size() == bundles.size(); }

    const std::vector<SkinItemsBundle>& Bundles() const { return bundles; }

private:
    Ref<SkeletonGraphic> graphic;
    std::vector<std::string> alwaysEnabledClothes;
    std::vector<SkinItemsBundle> bundles;
};

}  // namespace hollyfen
