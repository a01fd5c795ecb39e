#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Plays the opening film once for a save, with the game silent and out of reach, through the `ClipPlayer` on its node.
class GirlsVideoPlayer final : public Component, public IGameManager {
public:
    void Describe(Fields& fields) override;

    bool IsPlaying() const { return _isPlaying; }

private:
    void OnCreated() override;
    void OnVideoEnded();

    SkeletonAsset videoClip;

    bool _isPlaying = false;
};

}  // namespace hollyfen
