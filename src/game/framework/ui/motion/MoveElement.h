#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace hollyfen {

/// Slides its node into the place that the template gives it, from `offset` away, and out again.
class MoveElement final : public Component {
public:
    void Describe(Fields& fields) override;

    Sequence Appear() const;
    Sequence Disappear() const;

private:
    void OnCreated() override;

    Vec2 offset;
    Seconds duration = 0.3s;
    /// Whether the node waits in its place, and not outside, until it first appears.
    bool startPosRemains = false;
    /// Whether it leaves to the position `endOffset` instead of where it came from.
    bool overrideEnd = false;
    Vec2 endOffset;
    Vec2 _startPos;
};

}  // namespace hollyfen
