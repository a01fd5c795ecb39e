#pragma once

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Image;

namespace Dialogs {
class RewardItem;
}

/// A won clothes item, which glows, flies to its owner and vanishes in a cloud.
class DressingRewardItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetImage(Sprite sprite) const;
    /// `target` is a point of the world. It ends when the cloud has had its moment.
    Task<> Fly(Vec2 target);

private:
    Ref<Image> image;
    Ref<Node> glowing;
    Ref<Dialogs::RewardItem> rewardItem;
    Ref<Node> cloud;
    AudioClip flyClip;
    Seconds delay = 0.8s;
    Seconds flyDuration = 0.7s;
    float startScale = 1.0F;
    float endScale = 1.0F;
};

}  // namespace hollyfen
