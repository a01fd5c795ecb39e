/*
 * Sways and fades the picture in the item's own local space, apart from the item's flight.
 */
#include "game/common/ui/WaveComponent.h"

#include "core/math/Random.h"
#include "engine/ui/Image.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(WaveComponent);

void WaveComponent::Describe(Fields& fields) {
    fields("child", child);
    fields("curves", curves);
}

Tween WaveComponent::DoWave(Vec2 target, float magnitude, Seconds duration) const {
    // The heading turned a quarter: flying along (1, 0) with magnitude 50, the picture sways
    // towards (0, -50).
    const Vec2 ahead = (target - GetNode().WorldPosition()).Normalized();
    child->GetNode().SetLocalPosition({});
    return Tween::MoveLocal(*child, Vec2{ahead.y, -ahead.x} * magnitude, duration).SetEase(Random::Pick(curves));
}

Tween WaveComponent::DoFade(Seconds duration) const {
    return Tween::Fade(*child, 0.0F, duration);
}

}  // namespace hollyfen
