#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Button;
class Image;
class SkeletonGraphic;

/// A photo of the chat, which lies blurred under a padlock while it is locked.
class GirlPhoto final : public Component {
public:
    void Describe(Fields& fields) override;

    /// With `animated`, a photo that is not locked is seen to be unlocked.
    void Init(std::string imageAlias, bool isLocked, Action onClick, bool animated);
    void SetLockIdle() const;

private:
    void OnCreated() override;
    Task<> Show(std::string imageAlias, bool isLocked, bool animated);
    void ShowCover(bool shown) const;

    Ref<Image> baseImage;
    /// The blurred cover.
    Ref<Image> locked;
    Ref<SkeletonGraphic> lockAnimation;
    SpriteAtlas spriteAtlas;
    Ref<Button> button;

    Action _onClick;
    Task<> _showing;
    Tween _unveiling;
};

}  // namespace hollyfen
