#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {

/// Shows and animates a skeleton, with its frame fitted into the node's rectangle. Animations stand still while the
/// node is inactive. Wherever an animation is named, one that the skeleton lacks raises `UnknownAnimationError`. An
/// event of an animation calls the method of its name on each component of the node that offers one.
class SkeletonGraphic final : public Graphic {
public:
    using Entry = AnimationState::Entry;

    void Describe(Fields& fields) override;

    const SkeletonAsset& GetSkeleton() const { return skeleton; }
    const SkeletonData& Data() const { return *skeleton; }
    /// Starts afresh: the default skin, the set-up pose and empty tracks. Bones found before are gone.
    void SetSkeleton(SkeletonAsset asset);

    Entry SetAnimation(int track, std::string_view name, bool looping);
    /// Plays `delay` seconds after what the track plays and has queued.
    Entry AddAnimation(int track, std::string_view name, bool looping, Seconds delay = {});
    /// On track 0. An index outside the list of animations changes nothing and gives null.
    Entry SetAnimationAt(int index, bool looping);

    /// Plays once on track 0. The task ends with the animation, or as soon as another replaces it.
    Task<> Play(std::string_view name, float speed = 1.0F);

    /// Plays a gesture such as "talk" over all tracks. Unless it loops, it leaves no trace when it ends.
    Entry PlayOver(std::string_view name, bool looping = false);
    void StopPlayingOver();

    int AnimationCount() const { return static_cast<int>(Data().animations.size()); }
    /// The index of the animation on track 0; -1 when there is none.
    int CurrentAnimationIndex() const;

    /// The tracks, and the events of all their entries.
    AnimationState& State() { return _state; }

    /// 0 freezes the figure.
    void SetTimeScale(float scale) { timeScale = scale; }
    float TimeScale() const { return timeScale; }

    /// Shows at once. Nothing, like an unknown name, leaves the default skin.
    void SetSkin(std::optional<Skin> skin) { Figure().SetSkin(std::move(skin)); }
    void SetSkin(std::string_view name);
    /// Wears the named skins as one, later ones on top. Unknown names are skipped.
    void SetSkins(std::span<const std::string> names) { Figure().SetSkin(Data().CombineSkins(names)); }
    const std::optional<Skin>& GetSkin() const { return _figure.GetSkin(); }

    /// Null for an unknown name.
    Skeleton::Bone* FindBone(std::string_view name) {
        _state.ShowPending();
        return Figure().FindBone(name);
    }
    /// From the figure's space to the node's.
    Affine Fit() const;

    /// Shows what the tracks play now, without the glide from the pose before.
    void SnapToPose();

    void SetGrey(bool isGrey) { grey = isGrey; }
    /// Colours only the slots marked `tint=mask`, for this copy of the figure alone.
    void SetMaskColor(Color color) { maskColor = color; }
    Color MaskColor() const { return maskColor; }

    void Draw(DrawList& list, const DrawContext& context) const override;

protected:
    void OnCreated() override;

private:
    void OnAnimate() override;
    void CallMethods(const std::string& name) const;
    std::shared_ptr<const Animation> AnimationNamed(std::string_view name) const;
    /// The copy of the figure, made on first use because a template sets `skeleton` directly.
    Skeleton& Figure();
    Entry Shown(Entry entry);

    SkeletonAsset skeleton;
    std::string animation;
    bool loop = true;
    std::vector<std::string> skins;
    float timeScale = 1.0F;
    bool grey = false;
    Color maskColor = Color::White();
    /// Fills the rectangle, and overflows it, instead of fitting inside.
    bool cover = false;

    /// The pose of a frame is worked out when it is drawn or a bone is asked for, so drawing changes these.
    mutable Skeleton _figure;
    mutable AnimationState _state;
};

}  // namespace hollyfen
