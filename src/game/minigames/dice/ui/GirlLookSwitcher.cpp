/*
 * Wraps the girl's skeleton graphic: callers take the model to animate it, or change its look
 * through Switch.
 */
#include "game/minigames/dice/ui/GirlLookSwitcher.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/ui/Bubble.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(GirlLookSwitcher);

void GirlLookSwitcher::Describe(Fields& fields) {
    fields("animatedModel", animatedModel);
    fields("bubble", bubble);
}

SkeletonGraphic& GirlLookSwitcher::AnimatedModel() const {
    return *animatedModel;
}

Bubble* GirlLookSwitcher::GetBubble() const {
    return bubble.Get();
}

void GirlLookSwitcher::Switch(std::span<const std::string> skinNames) const {
    animatedModel->SetSkins(skinNames);
}

void GirlLookSwitcher::Switch(std::string_view skinName) const {
    animatedModel->SetSkin(skinName);
}

// Searches the data of the skeleton and leaves her present look alone, so a name can be tried
// before switching to it.
const Skin* GirlLookSwitcher::FindSkin(std::string_view skinName) const {
    return animatedModel->Data().FindSkin(skinName);
}

}  // namespace hollyfen
