#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class MoveElement;
class PopInElement;

/// Builds up the card game's win page, and flies its rewards away.
class WinPageAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> Appear();
    Task<> Collect();

private:
    Task<> StartAnimation(Node* group, Node* target);

    Ref<MoveElement> header;
    Ref<MoveElement> footer;
    /// Each rests at the centre of a parent that keeps its place in the row while it flies.
    std::vector<Ref<PopInElement>> rewards;
    Seconds flyDuration = 0.6s;
    float slopeCoefficient = 0.0F;
    /// The first is for the last of the rewards, and the second for all the others.
    std::vector<Ref<Node>> animationTargets;
    AudioClip appearClip;
    AudioClip arrivalClip;

    Tween _shake;
};

}  // namespace hollyfen
