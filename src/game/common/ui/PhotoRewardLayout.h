#pragma once

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Image;

/// The panel that shows a duel's photo prize, and flies it to the player's album.
class DicePhotoRewardLayout final : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> PlayPhotoRewardAnimation();
    /// For a photo that the player has already.
    void ShowGreyIcon() const;

private:
    Ref<Image> photoFlyTarget;
    Ref<Image> photoIcon;
    Ref<Image> photoGrayIcon;
    Ref<Node> intermediateFlyPosition;
    AudioClip flyClip;
};

}  // namespace hollyfen
