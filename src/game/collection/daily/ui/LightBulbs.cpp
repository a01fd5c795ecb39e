/*
 * Loops two bulb layers through alternating fades and, on request, fades both out; both methods
 * end the running loop through the same handle.
 */
#include "game/collection/daily/ui/LightBulbs.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LightBulbs);

void LightBulbs::Describe(Fields& fields) {
    fields("bulbSpeed", bulbSpeed);
    fields("interval", interval);
    fields("bulb1", bulb1);
    fields("bulb2", bulb2);
}

void LightBulbs::PlayIdle() {
    // Otherwise an earlier loop would go on changing the same alphas as the new one.
    _idleSequence.Kill();
    bulb1->SetAlpha(0.0F);
    bulb2->SetAlpha(0.0F);
    // Join runs the second layer's rise beside the first one's fall, so a round with the default
    // times lasts 0.3 + 0.2 + 0.3 + 0.2 + 0.3 = 1.3s.
    _idleSequence = Sequence(*this)
                        .Append(Tween::Fade(*bulb1, 1.0F, bulbSpeed))
                        .AppendInterval(interval)
                        .Append(Tween::Fade(*bulb1, 0.0F, bulbSpeed))
                        .Join(Tween::Fade(*bulb2, 1.0F, bulbSpeed))
                        .AppendInterval(interval)
                        .Append(Tween::Fade(*bulb2, 0.0F, bulbSpeed))
                        .SetLoops(Tween::Forever);
}

void LightBulbs::Stop() const {
    _idleSequence.Kill();
    Tween::Fade(*bulb1, 0.0F, bulbSpeed);
    Tween::Fade(*bulb2, 0.0F, bulbSpeed);
}

}  // namespace hollyfen
