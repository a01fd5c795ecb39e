/*
 * Grows its node from nothing on Appear, then pulses it without end. One tween field holds
 * whichever stage is running, so a repeated call can stop it.
 */
#include "game/secretroom/ui/PulsingElement.h"

#include "engine/tween/Sequence.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(PulsingElement);

void PulsingElement::Describe(Fields& fields) {
    fields("appearTime", appearTime);
    fields("loopTime", loopTime);
    fields("maxScale", maxScale);
    fields("scaleCurve", scaleCurve);
}

void PulsingElement::OnCreated() {
    GetNode().SetScale(0.0F);
}

void PulsingElement::Appear() {
    _tween.Kill();
    Sequence pulse(*this);
    pulse.Append(Tween::Scale(*this, 1.0F, appearTime));
    pulse.AppendCallback([this] {
        GetNode().SetScale(1.0F);
        // With the default curve the scale ends each loop where it began, so repeats join without
        // a jump.
        _tween = Tween::Scale(*this, maxScale, loopTime).SetEase(scaleCurve).SetLoops(Tween::Forever);
    });
    _tween = pulse;
}

}  // namespace hollyfen
