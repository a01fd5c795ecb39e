#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen::Dialogs {

/// A prize that flies in a curve from where its template puts it. Templates know it as `FlyingRewardItem`.
class RewardItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `target` is a point of the world. With `useScale` the item grows before it sets off.
    Tween Fly(Vec2 target, Seconds flyDuration, bool useScale);

private:
    void OnCreated() override { _startPosition = GetNode().Position(); }

    Seconds scaleDuration{};
    float startScale = 1.0F;
    float endScale = 1.0F;
    /// From 0, a straight line, to 1, a way that first goes to the target's height.
    float slopeCoefficient = 0.3F;
    PathType pathType = PathType::CatmullRom;

    Vec2 _startPosition;
};

}  // namespace hollyfen::Dialogs
