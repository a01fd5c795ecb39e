#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Image;
class SkeletonGraphic;
class TrailRenderer;

/// One gift: it pops out of its box and flies to its place, shrinking to the size that it has there.
class GiftRewardItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `target` and `targetSize` are in the world.
    void StartAnimation(Sprite sprite, Vec2 target, Vec2 targetSize, Action callback, bool showBox = true);

private:
    void OnCreated() override;
    Seconds BoxTime() const;
    void OpenBox() const;
    void Vanish() const;

    Ref<Node> glowing;
    Ref<Node> burst;
    Ref<Node> cloud;
    /// Plays its own opening on track 0.
    Ref<SkeletonGraphic> box;
    Ref<Image> gift;
    Ref<TrailRenderer> trail;
    AudioClip openBoxClip;
    AudioClip flyGiftClip;
    /// When the box opens, from the start.
    Seconds burstTiming{};
    Vec2 giftStartScale;
    Vec2 giftEndScale{1.0F, 1.0F};
    /// Twice the time of the gift's pop.
    Seconds giftScaleDuration{};
    /// The pause between the pop and the flight.
    Seconds cloudVisibilityDuration{};
    Seconds flyDuration{};
    float slopeCoefficient = 0.0F;
    PathType path = PathType::CatmullRom;
    bool destroyOnComplete = true;
};

}  // namespace hollyfen
