#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// Lets a signed amount drift away and fade: a gain one way, a loss the other.
class ProgressTextAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing for 0.
    Task<> Animate(int amount) const;

private:
    Ref<Node> canvasGroup;
    Ref<Label> increaseText;
    Ref<Label> decreaseText;
    /// The way of a loss.
    Vec2 offset;
};

}  // namespace hollyfen
