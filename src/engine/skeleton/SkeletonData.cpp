/*
 * Looks up the parts of a figure by name, and merges several skins into one. The searches run
 * through the lists in order, so the first of two equal names wins.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace hollyfen {
namespace {

template <class T>
std::optional<std::size_t> IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - items.begin()));
}

}  // namespace

std::optional<std::size_t> SkeletonData::FindBone(std::string_view boneName) const {
    return IndexByName(bones, boneName);
}

std::optional<std::size_t> SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexByName(slots, slotName);
}

// The pointer leads into `skins`, and lasts only as long as that list is left unchanged.
const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    const auto found = std::ranges::find(skins, skinName, &Skin::Name);
    return found == skins.end() ? nullptr : &*found;
}

// Animations come before poses, so a name in both lists gives the animation.
std::shared_ptr<Animation> SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto* list : {&animations, &poses}) {
        if (const auto found = std::ranges::find(*list, animationName, &Animation::name); found != list->end()) {
            return *found;
        }
    }
    return nullptr;
}

// If no name is known the result is an empty skin, with which a `Skeleton` shows its default
// attachments.
Skin SkeletonData::CombineSkins(std::span<const std::string> skinNames) const {
    Skin combined("skin");
    for (const std::string& skinName : skinNames) {
        if (const Skin* skin = FindSkin(skinName)) {
            combined.AddSkin(*skin);
        }
    }
    return combined;
}

}  // namespace hollyfen
