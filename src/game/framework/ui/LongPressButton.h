#pragma once

#include "core/async/Task.h"
#include "engine/ui/Button.h"

namespace hollyfen {

/// A button that tells a tap from a long press. A long press is raised while the finger is still down, and its release
/// is no click.
class LongPressButton final : public Button {
public:
    static constexpr Seconds LongPressDuration = 0.9s;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onLongPress;

private:
    void OnDeactivated() override;
    Task<> TimePress();

    Task<> _press;
    bool _handled = false;
};

}  // namespace hollyfen
