#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace hollyfen {

/// Keeps the graphic on its node hidden and twice its size until `FadeIn` stamps it into place.
class FadeInElement final : public Component {
public:
    void Describe(Fields& fields) override;

    Sequence FadeIn() const;
    /// As it is once faded in, at once.
    void Show() const;

private:
    void OnCreated() override;

    Seconds fadeInTime = 0.25s;
};

/// Keeps its subtree invisible until it is faded in.
class CanvasFadeElement final : public Component {
public:
    void Describe(Fields& fields) override;

    Sequence FadeCanvas(float endValue) const;

private:
    void OnCreated() override { GetNode().SetAlpha(0.0F); }

    Seconds fadeDuration = 0.5s;
};

}  // namespace hollyfen
