#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

/// Flies its card out of a chest face down, and turns it over.
class CardAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides the card until it flies.
    void InitAnim() const { GetNode().SetAlpha(0.0F); }
    /// The points are in world space. The callback runs as the face comes into view.
    Tween MoveAnim(Vec2 start, Vec2 end, Action rotateCallback) const;
    Tween Rotate(Action callback) const;
    void SetBack(bool isEnabled) const;

private:
    Seconds rotateTime = 0.125s;
    Ref<Node> backSprite;
    Ref<Node> starRoot;
    Ref<Node> mainImage;
};

}  // namespace hollyfen
