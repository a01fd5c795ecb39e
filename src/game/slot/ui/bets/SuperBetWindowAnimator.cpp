#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/windows/WindowAnimators.h"

namespace hollyfen {
namespace {

/// Dims the screen while the window pops, and not after it, and counts the window as there at once.
class SuperBetWindowAnimator final : public DefaultWindowAnimator {
public:
    void Appear(const Action& done) override {
        GetNode().SetScale(startScale);
        PopScale(*this, 1.0F, animationDuration, PopCurve::Back());
        if (fader) {
            fader->SetAlpha(0.0F);
            fader->SetActive(true);
            Tween::Fade(*fader, endFade, fadeDuration);
        }
        RunIfSet(done);
    }
};

HOLLYFEN_COMPONENT(SuperBetWindowAnimator);

}  // namespace
}  // namespace hollyfen
