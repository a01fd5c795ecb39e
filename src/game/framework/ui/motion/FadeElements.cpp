/*
 * Two elements that hide themselves on creation and hand back a sequence that reveals them, which
 * the caller can extend or wait for.
 */
#include "game/framework/ui/motion/FadeElements.h"

#include "engine/ui/Graphic.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(FadeInElement);
HOLLYFEN_COMPONENT(CanvasFadeElement);

Sequence FadeInElement::FadeIn() const {
    const Sequence sequence(*this);
    // Join runs the scaling beside the fade, so both end together after fadeInTime.
    sequence.Append(Tween::Fade(GetNode().Require<Graphic>(), 1.0F, fadeInTime))
        .Join(Tween::Scale(*this, 1.0F, fadeInTime))
        .SetEase(Ease::InOutQuad);
    return sequence;
}

void FadeInElement::Show() const {
    GetNode().SetScale(1.0F);
    GetNode().Require<Graphic>().SetAlpha(1.0F);
}

// The starting state from which FadeIn travels to scale 1 and alpha 1.
void FadeInElement::OnCreated() {
    GetNode().SetScale(2.0F);
    GetNode().Require<Graphic>().SetAlpha(0.0F);
}

Sequence CanvasFadeElement::FadeCanvas(float endValue) const {
    // Works on the node's own alpha, the one hidden on creation.
    return Sequence(*this).Append(Tween::Fade(GetNode(), endValue, fadeDuration));
}

void FadeInElement::Describe(Fields& fields) {
    fields("fadeInTime", fadeInTime);
}

void CanvasFadeElement::Describe(Fields& fields) {
    fields("fadeDuration", fadeDuration);
}

}  // namespace hollyfen
