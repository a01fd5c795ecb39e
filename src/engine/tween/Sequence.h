#pragma once

#include "engine/tween/Tween.h"

namespace hollyfen {

/// Tweens, waits and callbacks on one linear timeline, which is itself a tween. It ends with its owner; a step whose
/// own target has died is skipped. However long a frame is, every callback in it runs, in order.
///
///     Sequence(*this).Append(Tween::Scale(*box, 1.2F, 0.2s)).AppendInterval(1s).AppendCallback([this] { Open(); });
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& owner);

    /// Adds a step after everything so far.
    const Sequence& Append(const Tween& step) const;
    /// Adds a step that begins together with the one appended last.
    const Sequence& Join(const Tween& step) const;
    const Sequence& Insert(Seconds time, const Tween& step) const;
    const Sequence& AppendInterval(Seconds wait) const;
    const Sequence& AppendCallback(Action callback) const;
    const Sequence& InsertCallback(Seconds time, Action callback) const;

    using Tween::OnComplete;
    const Sequence& OnComplete(Action action) const;

private:
    class Steps;

    Steps& GetSteps() const;
};

}  // namespace hollyfen
