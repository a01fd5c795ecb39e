#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class SkeletonGraphic;

/// Drops one of its chests onto the screen and opens it.
class ChestAnimationController final : public Component {
public:
    void Describe(Fields& fields) override;

    bool HasPicture(int chestIdx) const { return chestIdx >= 0 && chestIdx < std::ssize(chestAnim); }

    /// The callback runs when the chest has landed, as it begins to open.
    Task<> Animate(int chestIdx, Action callback);

private:
    std::vector<Ref<SkeletonGraphic>> chestAnim;
    AudioClip flyClip;
    AudioClip openClip;
};

}  // namespace hollyfen
