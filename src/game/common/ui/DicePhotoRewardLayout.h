#pragma once

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Image;
class Sprite;

/// A photo prize beside what else is won: the photo over a grey copy of itself, which stays when it has flown, by way
/// of a bend, into the frame that stands for where it goes. The dice duel's prize panel shows it, and the offers' photo
/// is one too.
class DicePhotoRewardLayout : public Component {
public:
    void Describe(Fields& fields) override;

    /// The photo that is won, in colour and in grey.
    void SetPhoto(const Sprite& photo) const;
    Task<> PlayPhotoRewardAnimation();
    /// For a photo that the player has already.
    void ShowGreyIcon() const;

protected:
    Ref<Image> photoFlyTarget;
    Ref<Image> photoIcon;
    Ref<Image> photoGrayIcon;
    Ref<Node> intermediateFlyPosition;
    AudioClip flyClip;
};

}  // namespace hollyfen
