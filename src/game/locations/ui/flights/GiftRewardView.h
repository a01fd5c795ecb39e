#pragma once

#include "core/async/Event.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"

namespace hollyfen {

class WindowAnimator;

/// The layer of a location's scene in which a bought gift is unwrapped. It is hidden between gifts.
class GiftRewardView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Flies a gift to `target`, whose size in the world is `targetSize`. The callback runs when it has arrived.
    void Show(Sprite sprite, const Node& target, Vec2 targetSize, Action callback);

    /// Flies a photo from a point of the world to the chat.
    static void ShowPhotoAnimation(Vec2 position, Action callback);

    /// Raised at the very end, when the layer has gone.
    Event<> onAnimationComplete;

private:
    void OnCreated() override { SetActive(false); }
    void OnDisappeared() const;

    Prefab giftRewardTemplate;
    Ref<WindowAnimator> animator;
};

}  // namespace hollyfen
