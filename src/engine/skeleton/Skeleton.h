#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/math/Affine.h"
#include "engine/draw/DrawList.h"
#include "engine/skeleton/SkeletonAsset.h"

namespace hollyfen {

/// One copy of a figure: the skin it wears and the pose it stands in.
class Skeleton {
public:
    /// A bone as it stands now. It lasts as long as its skeleton.
    struct Bone {
        /// Where the bone's pivot is, in the figure's space.
        Vec2 Position() const { return transform.Apply(pivot); }

        /// For game code: multiplies whatever scale the animations give, from the next `SetPose` on.
        Vec2 scale{1.0F, 1.0F};
        Vec2 pivot;
        /// Takes a point of the figure at rest to where this bone has carried it.
        Affine transform;
    };

    explicit Skeleton(SkeletonAsset asset = {});

    const SkeletonData& Data() const { return *_asset; }

    /// Nothing leaves the default skin alone.
    void SetSkin(std::optional<Skin> skin);
    const std::optional<Skin>& GetSkin() const { return _skin; }

    const SkeletonPose& SetupPose() const { return _setup; }
    const SkeletonPose& Pose() const { return _pose; }
    void SetPose(const SkeletonPose& pose);
    /// The same as `SetPose`, and hands back the pose shown before in exchange, for a caller that makes one every
    /// frame and would otherwise copy it.
    void TakePose(SkeletonPose& pose);

    Bone* FindBone(std::string_view name);

    /// What a slot shows now; null for nothing.
    const Attachment* Shown(std::size_t slot) const;

    /// `mask` colours the slots that take it, on top of `paint`. Whatever the figure may show and does not show now,
    /// faded out, out of sight or not yet put on by an animation, is foreseen in the list, so that it is there by the
    /// time that it shows.
    void Draw(DrawList& list, const Affine& world, const Paint& paint, Color mask = Color::White()) const;

    /// Each picture that a slot may show, at rest or keyed by an animation, in the skin worn.
    struct Possible {
        std::size_t slot = 0;
        Attachment attachment;
    };
    std::span<const Possible> PossibleAttachments() const { return _possible; }

private:
    void PlaceBones();
    void FindPossibleAttachments();
    const Attachment* Find(std::size_t slot, std::string_view name) const;
    Vec2 Bent(const SkeletonData::Slot& slot, Vec2 point) const;
    void DrawBent(DrawList& list, const Affine& world, const SkeletonData::Slot& slot, const Attachment& attachment,
                  const Paint& paint) const;

    SkeletonAsset _asset;
    std::optional<Skin> _skin;
    SkeletonPose _setup;
    SkeletonPose _pose;
    std::vector<Bone> _bones;
    std::vector<Possible> _possible;
};

}  // namespace hollyfen
