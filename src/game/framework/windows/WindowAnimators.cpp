/*
 * Moves windows in and out with tweens: a pop with a dimmed backdrop, a full-screen fade, or a
 * fade of the window itself. An entrance first sets the starting look, and the end of the tween
 * then calls `done`. The two fading animators call `done` at once when they have nothing to fade,
 * so the caller still gets its answer.
 */
#include "game/framework/windows/WindowAnimators.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(WindowAnimator);
HOLLYFEN_COMPONENT(DefaultWindowAnimator);
HOLLYFEN_COMPONENT(DialogWindowAnimator);
HOLLYFEN_COMPONENT(WindowFadeAnimator);

void DefaultWindowAnimator::Describe(Fields& fields) {
    fields("startScale", startScale);
    fields("endFade", endFade);
    fields("fadeDuration", fadeDuration);
    fields("animationDuration", animationDuration);
    fields("fader", fader);
}

void DefaultWindowAnimator::Appear(const Action& done) {
    GetNode().SetScale(startScale);
    if (fader) {
        fader->SetAlpha(0.0F);
    }
    // `done` comes at the end of the pop and does not wait for the dimming. With the default times
    // it runs at 0.2 s, while the fader reaches its 0.4 at about 0.7 s.
    PopScale(*this, 1.0F, animationDuration, PopCurve::Back()).OnComplete(*this, [this, done] {
        if (fader) {
            fader->SetActive(true);
            Tween::Fade(*fader, endFade, fadeDuration);
        }
        RunIfSet(done);
    });
}

void DefaultWindowAnimator::Disappear(const Action& done) {
    if (fader) {
        fader->SetActive(false);
    }
    Sequence(*this).Append(Tween::Scale(*this, startScale, animationDuration).SetEase(Ease::InSine)).OnComplete(done);
}

void DialogWindowAnimator::Describe(Fields& fields) {
    fields("fadeIn", fadeIn);
    fields("fadeOut", fadeOut);
    fields("content", content);
    fields("fader", fader);
    fields("onDisappear", onDisappear);
}

void DialogWindowAnimator::Appear(const Action& done) {
    if (!fader) {
        RunIfSet(done);
        return;
    }
    fader->SetActive(false);
    // A fade of no length leaves the hidden fader clear, ready for the exit to darken it from
    // nothing.
    Sequence(*this).Append(Tween::Fade(*fader, 0.0F, 0s)).OnComplete(done);
}

void DialogWindowAnimator::Disappear(const Action& done) {
    if (!fader) {
        RunIfSet(done);
        return;
    }
    fader->SetActive(true);
    // The content is switched off while the fader is opaque, so nobody sees it vanish. With the
    // default times that is at 0.5 s, and `onDisappear` follows at 1 s, when the fader is clear
    // again.
    Sequence(*this)
        .Append(Tween::Fade(*fader, 1.0F, fadeIn))
        .AppendCallback([this] { content->SetActive(false); })
        .Append(Tween::Fade(*fader, 0.0F, fadeOut))
        .AppendCallback([this] { onDisappear.Raise(); })
        .OnComplete(done);
}

void WindowFadeAnimator::Describe(Fields& fields) {
    fields("fadeDuration", fadeDuration);
    fields("canvasGroup", canvasGroup);
}

void WindowFadeAnimator::Appear(const Action& done) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0F);
    }
    FadeTo(1.0F, done);
}

void WindowFadeAnimator::Disappear(const Action& done) {
    FadeTo(0.0F, done);
}

void WindowFadeAnimator::FadeTo(float alpha, const Action& done) {
    if (canvasGroup) {
        Sequence(*this).Append(Tween::Fade(*canvasGroup, alpha, fadeDuration)).OnComplete(done);
    } else {
        RunIfSet(done);
    }
}

}  // namespace hollyfen
