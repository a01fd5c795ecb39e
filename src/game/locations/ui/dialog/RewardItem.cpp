/*
 * Flies one prize from its remembered starting point to a target, first setting it back to its
 * starting position and scale.
 */
#include "game/locations/ui/dialog/RewardItem.h"

#include "engine/tween/Sequence.h"
#include "game/common/ui/FlightToCounter.h"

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
    return Sequence(*this)
        .Append(Tween::Scale(*this, endScale, useScale ? scaleDuration : Seconds{}))
        .Append(FlyAlong(GetNode(), target, {.duration = flyDuration, .bend = slopeCoefficient, .path = pathType}))
        .SetEase(Ease::InQuad);
}

}  // namespace hollyfen::Dialogs
