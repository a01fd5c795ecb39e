#pragma once

#include "game/framework/windows/WindowAnimators.h"

namespace hollyfen {

class SkeletonGraphic;

/// The quiz window's entrance: the window and its host fade in, then the answers pop up. It leaves by fading out.
class TrueFalseWindowAnimator final : public WindowAnimator {
public:
    void Describe(Fields& fields) override;
    void Appear(const Action& done) override;
    void Disappear(const Action& done) override;

    /// The host, once the window has made her.
    void SetGirl(SkeletonGraphic* girl);

private:
    void OnCreated() override;
    Task<> FadeIn(Action done);

    Seconds fadeDuration = 0.5s;
    OptionalRef<Node> canvasGroup;
    Ref<SkeletonGraphic> title;
    Ref<Node> buttons;

    Weak<SkeletonGraphic> _girl;
};

}  // namespace hollyfen
