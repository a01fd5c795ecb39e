/*
 * Loops a figure's animations by index and changes her skins. UpdateSkins keeps the combined
 * outfit, and previews are built on that kept outfit without changing it.
 */
#include "game/framework/skeleton/SkeletonClothesSwitcher.h"

#include "core/Log.h"

namespace hollyfen {

void SkeletonClothesSwitcher::SetAnimation(int index) const {
    if (!_animatedModel) {
        Log::Error("[SetAnimation] {} is NULL", "_animatedModel");
        return;
    }
    _animatedModel->SetAnimationAt(index, true);
}

void SkeletonClothesSwitcher::UpdateSkins(const std::vector<std::string>& skinNames) {
    _skin = _animatedModel->Data().CombineSkins(skinNames);
    SetSkin(*_skin);
}

void SkeletonClothesSwitcher::ShowSkinPreview(std::string_view skinName) const {
    if (skinName.empty()) {
        Log::Warning("[ShowSkinPreview] {} is NULL or EMPTY", "skinName");
        return;
    }
    // The lookup gives null both for a missing model and for an unknown name, so the outfit on
    // show then stays.
    if (const Skin* preview = FindSkin(skinName)) {
        // Works on a copy, or on a new skin before the first UpdateSkins, so the next preview
        // starts from the outfit again.
        Skin shown = _skin.value_or(Skin("skin"));
        shown.AddSkin(*preview);
        SetSkin(shown);
    }
}

const Skin* SkeletonClothesSwitcher::FindSkin(std::string_view skinName) const {
    return _animatedModel ? _animatedModel->Data().FindSkin(skinName) : nullptr;
}

void SkeletonClothesSwitcher::SetSkin(const Skin& skin) const {
    _animatedModel->SetSkin(skin);
}

}  // namespace hollyfen
