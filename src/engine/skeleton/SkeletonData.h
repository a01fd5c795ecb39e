#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

namespace hollyfen {

/// An animation was asked for by a name that the skeleton lacks.
class UnknownAnimationError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// What all copies of one figure share: its bones, slots, skins and animations. docs/figures.md describes its file.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// Always an earlier bone. The root is its own parent.
        std::size_t parent = 0;
        Vec2 pivot;
        BonePose setup{};
    };

    /// A height at which a bent picture follows one bone alone.
    struct Stop {
        float y = 0.0F;
        std::size_t bone = 0;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// From the bottom up. With these the picture flows from bone to bone instead of following `bone`.
        std::vector<Stop> bend;
        SlotPose setup;
        bool additive = false;
        /// Takes the mask colour of the figure's copy as well, as the painted parts of a chest do.
        bool masked = false;
    };

    std::optional<std::size_t> FindBone(std::string_view boneName) const;
    std::optional<std::size_t> FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    /// Looks among the poses too.
    std::shared_ptr<Animation> FindAnimation(std::string_view animationName) const;

    /// One skin named "skin" out of those named, later ones on top. Unknown names are skipped.
    Skin CombineSkins(std::span<const std::string> skinNames) const;

    std::string name;
    /// The part of the figure's space that is fitted into a node. Without a size the figure is drawn unscaled.
    Rect frame;
    /// Seconds in which the bones glide from one animation into the next.
    float mixTime = 0.0F;
    /// Seconds by which loops run ahead, so that figures side by side do not move in step.
    float loopLead = 0.0F;
    std::vector<Bone> bones{{.name = "root", .pivot = {}}};
    std::vector<Slot> slots;
    /// Slot indexes from back to front.
    std::vector<std::size_t> drawOrder;
    /// The first is "default", which shows wherever the skin in use has nothing.
    std::vector<Skin> skins{Skin("default")};
    /// In the order of the file, which gives each its index.
    std::vector<std::shared_ptr<Animation>> animations;
    /// Animations without an index: building blocks, and gestures that are played over the others.
    std::vector<std::shared_ptr<Animation>> poses;
    /// Applied under whatever plays.
    std::vector<std::shared_ptr<const Animation>> always;
};

}  // namespace hollyfen
