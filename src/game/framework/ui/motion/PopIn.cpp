/*
 * Plays a shared pop timing on a node, either on request through PopInElement or at each
 * activation through PopInAnimation, which adds a fade.
 */
#include "game/framework/ui/motion/PopIn.h"

#include <utility>

#include "engine/ui/Graphic.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(PopInElement);
HOLLYFEN_COMPONENT(PopInAnimation);

void PopTiming::Describe(Fields& fields) {
    fields("delay", delay);
    fields("maxScale", maxScale);
    fields("defaultTime", defaultTime);
}

Sequence PopTiming::Play(const Component& target, Action atPeak) const {
    constexpr double GrowShare = 0.33;
    constexpr double SettleShare = 0.66;
    // Set at once, so the node stays invisible during the delay.
    target.GetNode().SetScale(0.0F);
    // At 0.3 s, growing takes 0.099 s and settling 0.198 s.
    return Sequence(target).AppendInterval(delay).Append(
        PopScale(target, maxScale, GrowShare * defaultTime, SettleShare * defaultTime, 1.0F, {}, std::move(atPeak)));
}

void PopInAnimation::Describe(Fields& fields) {
    _timing.Describe(fields);
    fields("disableScale", disableScale);
}

void PopInAnimation::OnActivated() {
    // Stops what an earlier activation left running, which would otherwise compete for the same
    // scale and alpha.
    Tween::KillAll(*this);
    if (!disableScale) {
        _timing.Play(*this);
    }
    if (auto* graphic = GetNode().GetComponent<Graphic>()) {
        graphic->SetAlpha(0.0F);
        Sequence(*this).Append(Tween::Fade(*graphic, 1.0F, _timing.defaultTime));
    }
}

void PopInElement::Describe(Fields& fields) {
    _timing.Describe(fields);
}

}  // namespace hollyfen
