/*
 * Holds the appear and disappear motions for two kinds of window. Both report through the done
 * action, but when appearing they do so at opposite ends: the chest animator runs it before its
 * slide, the one for completed sets after its last piece has begun to fade in. What waits for done
 * therefore overlaps the first motion and follows the second.
 */
#include "core/async/Wait.h"
#include "game/framework/ui/motion/FadeElements.h"
#include "game/framework/windows/WindowAnimators.h"

namespace hollyfen {
namespace {

/// Slides a chest window in and out. The window counts as open from the start of the slide.
class ChestWindowAnimator final : public WindowAnimator {
public:
    void Describe(Fields& fields) override {
        fields("windowRoot", windowRoot);
        fields("fader", fader);
        fields("moveTime", moveTime);
        fields("startPos", startPos);
        fields("endPos", endPos);
        fields("defaultPos", defaultPos);
    }

    // The root and the fader are put back to their starting values each time, because Disappear
    // leaves them at endPos and at zero alpha.
    void Appear(const Action& done) override {
        RunIfSet(done);
        windowRoot->SetPosition(startPos);
        fader->SetAlpha(0.0F);
        Slide(defaultPos, 1.0F);
    }

    void Disappear(const Action& done) override { Slide(endPos, 0.0F).OnComplete(*this, done); }

private:
    // Only the move is returned, so a completion action hangs on it alone. The fade runs by
    // itself, and takes the same moveTime so that both end together.
    Tween Slide(Vec2 position, float alpha) const {
        Tween::Fade(*fader, alpha, moveTime);
        return Tween::Move(*windowRoot, position, moveTime).SetEase(Ease::InOutQuad);
    }

    Ref<Node> windowRoot;
    Ref<Node> fader;
    Seconds moveTime = 0.35s;
    Vec2 startPos;
    Vec2 endPos;
    Vec2 defaultPos;
};

/// Builds up the window of a completed set, piece by piece.
class WindowEnergyRewardAnimator final : public WindowAnimator {
public:
    void Describe(Fields& fields) override {
        fields("bg", bg);
        fields("avatar", avatar);
        fields("rays", rays);
        fields("titleImg", titleImg);
        fields("titleText", titleText);
        fields("spinText", spinText);
        fields("spinImg", spinImg);
        fields("tapToContinue", tapToContinue);
        fields("particles", particles);
    }

    void Appear(const Action& done) override { BuildUp(done); }

    // Only the background is faded, and done waits for it. Without a background there is nothing
    // to wait for, so done runs at once.
    void Disappear(const Action& done) override {
        if (bg) {
            bg->FadeCanvas(0.0F).OnComplete(done);
        } else {
            RunIfSet(done);
        }
    }

private:
    static constexpr Seconds ShortPause = 0.3s;
    static constexpr Seconds Pause = 0.5s;
    static constexpr Seconds LongPause = 0.7s;

    // Takes the action by value: it is needed after the first wait, when the reference passed to
    // Appear may no longer be valid.
    Task<> BuildUp(Action done) {
        // Without a background the whole show is skipped, the other pieces keep the state they
        // have, and done runs immediately.
        if (bg) {
            co_await bg->FadeCanvas(1.0F);
            co_await ShowTitleAndSet();
            co_await ShowEnergy();
            // Not awaited, so done runs while this text is still fading in.
            tapToContinue->FadeIn();
        }
        RunIfSet(done);
    }

    Task<> ShowTitleAndSet() {
        co_await Delay(Pause);
        // The image is not awaited: the text follows 0.3 s after the image starts, however long
        // its fade takes. The text is awaited, so the next pause counts from its end.
        titleImg->FadeIn();
        co_await Delay(ShortPause);
        co_await titleText->FadeIn();
        co_await Delay(ShortPause);
        co_await avatar->FadeCanvas(1.0F);
        // Rays and particles wait until the avatar is fully in. Nothing waits for them, so the
        // pause that opens ShowEnergy runs meanwhile.
        rays->FadeCanvas(1.0F);
        particles->SetActive(true);
    }

    Task<> ShowEnergy() {
        co_await Delay(Pause);
        spinText->FadeIn();
        co_await Delay(ShortPause);
        co_await spinImg->FadeIn();
        // Holds back the tap text, which BuildUp fades in next.
        co_await Delay(LongPause);
    }

    OptionalRef<CanvasFadeElement> bg;
    Ref<CanvasFadeElement> avatar;
    Ref<CanvasFadeElement> rays;
    Ref<FadeInElement> titleImg;
    Ref<FadeInElement> titleText;
    Ref<FadeInElement> spinText;
    Ref<FadeInElement> spinImg;
    Ref<FadeInElement> tapToContinue;
    Ref<Node> particles;
};

}  // namespace

HOLLYFEN_COMPONENT(ChestWindowAnimator);
HOLLYFEN_COMPONENT(WindowEnergyRewardAnimator);

}  // namespace hollyfen
