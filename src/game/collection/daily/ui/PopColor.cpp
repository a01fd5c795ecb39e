/*
 * Clears a picture's colour when the component starts and, when Animate is called, tints it to
 * white over 0.6s along the configured curve.
 */
#include "game/collection/daily/ui/PopColor.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {
namespace {

constexpr Seconds PopTime = 0.6s;

}  // namespace

HOLLYFEN_COMPONENT(PopColor);

void PopColor::Describe(Fields& fields) {
    fields("img", img);
    fields("curve", curve);
}

void PopColor::Animate() const {
    Tween::Tint(*img, Color::White(), PopTime).SetEase(curve);
}

void PopColor::OnStarted() {
    img->SetColor(Color::Clear());
}

}  // namespace hollyfen
