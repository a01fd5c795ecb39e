#include "game/locations/ui/dialog/RewardItem.h"

#include <algorithm>
#include <vector>

#include "engine/tween/Sequence.h"

namespace hollyfen::Dialogs {

using FlyingRewardItem = RewardItem;
HOLLYFEN_COMPONENT(FlyingRewardItem);

void RewardItem::Describe(Fields& fields) {
    fields("scaleDuration", scaleDuration);
    fields("startScale", startScale);
    fields("endScale", endScale);
    fields("slopeCoefficient", slopeCoefficient);
    fields("pathType", pathType);
}

Tween RewardItem::Fly(Vec2 target, Seconds flyDuration, bool useScale) {
    GetNode().SetPosition(_startPosition);
    GetNode().SetScale(startScale);

    const Vec2 start = GetNode().WorldPosition();
    const Vec2 bend =
        Lerp(Lerp(start, target, 0.5F), Vec2{start.x, target.y}, std::clamp(slopeCoefficient, 0.0F, 1.0F));
    const auto way = pathType == PathType::CubicBezier ? std::vector{bend, bend, target} : std::vector{bend, target};
    return Sequence(*this)
        .Append(Tween::Scale(*this, endScale, useScale ? scaleDuration : Seconds{}))
        .Append(Tween::Path(*this, way, flyDuration, pathType))
        .SetEase(Ease::InQuad);
}

}  // namespace hollyfen::Dialogs
