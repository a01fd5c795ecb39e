/*
 * Plays one purchase flight as a coroutine: a clone of the picture pops, then shrinks while it
 * flies to `flyTarget`, and the optional panel fades in alongside. The clone is destroyed and the
 * panel's active state put back before the callback runs.
 */
#include "game/shop/ui/secretroom/SecretRoomShopAnimation.h"

#include "core/async/Wait.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds StartDelay = 0.1s;
constexpr Seconds PanelFade = 0.5s;
constexpr float Peak = 1.2F;
constexpr Seconds Grow = 0.4666667s;
constexpr Seconds Settle = 0.2333333s;
constexpr Seconds Pause = 0.1s;
constexpr Seconds FlightTime = 0.3s;
constexpr Seconds ShrinkTime = 1s;

}  // namespace

HOLLYFEN_COMPONENT(SecretRoomShopAnimation);

void SecretRoomShopAnimation::Describe(Fields& fields) {
    fields("flyTarget", flyTarget);
}

Task<> SecretRoomShopAnimation::StartAnimation(const Node& picture, Node* targetPanel, Action callback) {
    Node& copy = Clone(picture, GetNode());
    // The clone hangs under this component's node, so it is given the picture's world position to
    // start where the picture is seen.
    copy.SetWorldPosition(picture.WorldPosition());
    const bool wasActive = targetPanel != nullptr && targetPanel->IsActive();
    if (targetPanel != nullptr) {
        targetPanel->SetAlpha(0.0F);
        targetPanel->SetActive(true);
    }
    co_await Delay(StartDelay);
    if (targetPanel != nullptr) {
        Tween::Fade(*targetPanel, 1.0F, PanelFade);
    }
    co_await PopScale(copy, Peak, Grow, Settle);
    co_await Delay(Pause);
    // Not awaited, so it runs beside the flight. It takes 1 s against the flight's 0.3 s, so the
    // copy is destroyed on landing, before it has shrunk to nothing.
    Tween::Scale(copy, 0.0F, ShrinkTime);
    co_await FlyAlong(copy, flyTarget->WorldPosition(), {.duration = FlightTime, .bend = 0.5F});
    copy.Destroy();
    if (targetPanel != nullptr) {
        targetPanel->SetAlpha(1.0F);
        targetPanel->SetActive(wasActive);
    }
    RunIfSet(callback);
}

}  // namespace hollyfen
