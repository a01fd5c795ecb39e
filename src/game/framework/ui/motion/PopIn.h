#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace hollyfen {

/// The timing of a pop: after a delay a node grows from nothing to `maxScale`, and then settles at full size.
struct PopTiming {
    void Describe(Fields& fields);

    /// `atPeak` runs between the two halves.
    Sequence Play(const Component& target, Action atPeak = {}) const;

    Seconds delay{};
    float maxScale = 1.0F;
    Seconds defaultTime = 0.3s;
};

/// Pops its node in when it is told to.
class PopInElement final : public Component {
public:
    void Describe(Fields& fields) override;

    Sequence Appear(Action atPeak = {}) const { return _timing.Play(*this, std::move(atPeak)); }

private:
    PopTiming _timing;
};

/// Pops its node in, and fades in the graphic on it, each time it becomes active. The fade does not wait for the delay.
class PopInAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDelay(Seconds delay) { _timing.delay = delay; }

private:
    void OnActivated() override;

    PopTiming _timing;
    bool disableScale = false;
};

}  // namespace hollyfen
