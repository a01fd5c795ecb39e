/*
 * Fades the quiz window through its canvas group, and the host along with it if SetGirl has been
 * called by then. The buttons are shrunk to nothing on creation and pop up once the fade in has
 * ended. Without a canvas group, both directions run their callback at once and start no tween.
 */
#include "game/minigames/true_false/ui/TrueFalseWindowAnimator.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr float ButtonsPeak = 1.15F;
constexpr Seconds ButtonsPop = 0.3s;

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseWindowAnimator);

void TrueFalseWindowAnimator::Describe(Fields& fields) {
    WindowAnimator::Describe(fields);
    fields("fadeDuration", fadeDuration);
    fields("canvasGroup", canvasGroup);
    fields("title", title);
    fields("buttons", buttons);
}

void TrueFalseWindowAnimator::OnCreated() {
    buttons->SetScale(0.0F);
}

void TrueFalseWindowAnimator::SetGirl(SkeletonGraphic* girl) {
    _girl = girl;
}

void TrueFalseWindowAnimator::Appear(const Action& done) {
    if (!canvasGroup) {
        RunIfSet(done);
        return;
    }
    FadeIn(done);
}

// Takes the callback by value: the coroutine outlives the call to Appear, whose reference may be
// gone after the first co_await.
Task<> TrueFalseWindowAnimator::FadeIn(Action done) {
    canvasGroup->SetAlpha(0.0F);
    if (_girl) {
        _girl->SetColor(Color::White().WithAlpha(0.0F));
        Tween::Fade(*_girl, 1.0F, fadeDuration);
    }
    co_await Tween::Fade(*canvasGroup, 1.0F, fadeDuration);
    // The two durations are 0.099 s and 0.198 s; the callback waits for them as well as for the
    // fade.
    co_await PopScale(*buttons, ButtonsPeak, ButtonsPop * 0.33, ButtonsPop * 0.66);
    RunIfSet(done);
}

void TrueFalseWindowAnimator::Disappear(const Action& done) {
    if (!canvasGroup) {
        RunIfSet(done);
        return;
    }
    Tween::Fade(*title, 0.0F, fadeDuration);
    if (_girl) {
        Tween::Fade(*_girl, 0.0F, fadeDuration);
    }
    Sequence(*this).Append(Tween::Fade(*canvasGroup, 0.0F, fadeDuration)).AppendCallback(done);
}

}  // namespace hollyfen
