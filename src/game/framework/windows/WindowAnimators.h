#pragma once

#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

/// Plays a window's entrance and exit, and calls back at the end of each. This one shows no motion.
class WindowAnimator : public Component {
public:
    virtual void Appear(const Action& done) { RunIfSet(done); }
    virtual void Disappear(const Action& done) { RunIfSet(done); }
};

/// Pops its own node, and dims the screen behind it.
class DefaultWindowAnimator : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(const Action& done) override;
    void Disappear(const Action& done) override;

protected:
    float startScale = 0.45F;
    float endFade = 0.4F;
    Seconds fadeDuration = 0.5s;
    Seconds animationDuration = 0.2s;
    OptionalRef<Graphic> fader;
};

/// Leaves through a full-screen fade, under which the content is taken away.
class DialogWindowAnimator : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(const Action& done) override;
    void Disappear(const Action& done) override;

    Event<> onDisappear;

private:
    Seconds fadeIn = 0.5s;
    Seconds fadeOut = 0.5s;
    Ref<Node> content;
    OptionalRef<Graphic> fader;
};

/// Fades the whole window.
class WindowFadeAnimator : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(const Action& done) override;
    void Disappear(const Action& done) override;

private:
    void FadeTo(float alpha, const Action& done);

    Seconds fadeDuration = 0.5s;
    OptionalRef<Node> canvasGroup;
};

}  // namespace hollyfen
