/*
 * Puts a figure into one of a listed set of looks: a preset's looped animation and its skins go
 * together onto the skeleton on the same node.
 */
#include "game/common/ui/ClothesChanger.h"

#include "engine/skeleton/SkeletonGraphic.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ClothesChanger);

void ClothesChanger::ClothesPreset::Describe(Fields& fields) {
    fields("animation", animation);
    fields("clothes", clothes);
}

void ClothesChanger::Describe(Fields& fields) {
    fields("presets", presets);
}

void ClothesChanger::SetClothesPreset(int id) {
    // `at` raises before anything is changed, so a bad index leaves both the figure and
    // `_currentPreset` as they were.
    const ClothesPreset& preset = presets.at(static_cast<std::size_t>(id));
    _currentPreset = id;
    auto& figure = GetNode().Require<SkeletonGraphic>();
    figure.SetAnimation(0, preset.animation, true);
    figure.SetSkins(preset.clothes);
}

}  // namespace hollyfen
