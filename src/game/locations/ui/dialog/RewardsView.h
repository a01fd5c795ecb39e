#pragma once

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Image;

/// Sends hearts flying to a target, one after another.
class RewardsView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends a moment after the last heart has landed.
    Task<> Show(int itemsCount);

private:
    /// Waits hidden at the source until it leaves.
    Tween FlyHeart();

    Ref<Node> source;
    Ref<Node> target;
    Prefab rewardItemSource;
    Ref<Image> sourceImg;
    AudioClip heartClip;
    /// Between two hearts.
    Seconds delay = 0.4s;
    Seconds flyDuration = 0.5s;
};

}  // namespace hollyfen
