/*
 * Measures a drag from where the press began and fires one swipe signal once it is long enough.
 * Later movement is ignored until the drag ends.
 */
#include <cmath>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Stage.h"
#include "game/common/MainScreenSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

constexpr float SwipePixels = 60.0F;

Direction DirectionOf(Vec2 finger) {
    // The longer axis decides, and a tie counts as vertical: (50, -20) gives Left, (30, 30) gives
    // Down.
    if (std::abs(finger.x) > std::abs(finger.y)) {
        return finger.x > 0.0F ? Direction::Left : Direction::Right;
    }
    return finger.y > 0.0F ? Direction::Down : Direction::Up;
}

/// Turns a drag on its node, or on anything below it, into at most one swipe.
class SwipeHandler final : public Component, public IDragHandler {
public:
    void OnDrag(const PointerEvent& event) override {
        const Vec2 finger = event.position - event.pressPosition;
        // The length is compared in pixels, so at 2 pixels per unit a drag of 30 units is enough.
        if (!_dragCompleted && finger.Length() * Stage::Current().PixelsPerUnit() >= SwipePixels) {
            _dragCompleted = true;
            Signals::Fire(SwipeSignal{DirectionOf(finger)});
        }
    }

    void OnEndDrag(const PointerEvent& /*event*/) override { _dragCompleted = false; }

private:
    bool _dragCompleted = false;
};

}  // namespace

HOLLYFEN_COMPONENT(SwipeHandler);

}  // namespace hollyfen
