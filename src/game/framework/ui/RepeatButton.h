#pragma once

#include "core/async/Task.h"
#include "engine/ui/Button.h"

namespace hollyfen {

/// A button that fires again and again while it is held. It swallows drags, so a scroll view around it stays still.
class RepeatButton final : public Button, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    Event<> onHoldClick;

private:
    void OnStateChanged(ButtonState state) override;

    Seconds repeatingInterval = 0.1s;
    Seconds repeatingDelayTime = 0.5s;
    Task<> _repetition;
};

}  // namespace hollyfen
