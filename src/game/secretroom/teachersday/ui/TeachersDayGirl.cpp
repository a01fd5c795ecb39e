/*
 * Turns the ids of won clothes into one list of skin names and dresses the skeleton in it: the
 * fixed clothes first, then for each bundle either its won or its default skins.
 */
#include "game/secretroom/teachersday/ui/TeachersDayGirl.h"

#include <algorithm>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/Signals.h"
#include "game/secretroom/teachersday/TeachersDaySignals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(TeachersDayGirl);

void SkinItemsBundle::Describe(Fields& fields) {
    fields("bundleId", id);
    fields("defaultItems", defaultItems);
    fields("skinItems", skinItems);
}

void TeachersDayGirl::Describe(Fields& fields) {
    fields("graphic", graphic);
    fields("alwaysEnabledClothes", alwaysEnabledClothes);
    fields("bundles", bundles);
}

void TeachersDayGirl::ApplyClothes(const std::vector<int>& worn) const {
    const auto& skins = graphic->Data().skins;
    std::vector<std::string> outfit;
    const auto add = [&](const std::vector<std::string>& names) {
        // Names the skeleton has no skin for are left out here, so SetSkins gets known names only.
        std::ranges::copy_if(names, std::back_inserter(outfit), [&](const std::string& name) {
            return std::ranges::find(skins, name, &Skin::Name) != skins.end();
        });
    };
    add(alwaysEnabledClothes);
    for (const SkinItemsBundle& bundle : bundles) {
        add(std::ranges::find(worn, bundle.id) != worn.end() ? bundle.skinItems : bundle.defaultItems);
    }
    // Fullness is judged by count alone, so with five bundles five ids are enough; `worn` must
    // hold each id once.
    if (AllClothesOn(worn)) {
        Signals::Fire<ShowTeacherDialog>();
    }
    graphic->SetSkins(outfit);
    graphic->SnapToPose();
}

}  // namespace hollyfen
