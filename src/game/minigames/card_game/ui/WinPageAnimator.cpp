/*
 * Brings the win page in piece by piece, then flies its rewards to their counters. `Appear` puts
 * back the position, visibility and opacity of the groups, since `Collect` moves them away and
 * hides each on arrival.
 */
#include "game/minigames/card_game/ui/WinPageAnimator.h"

#include "core/async/Wait.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/motion/MoveElement.h"
#include "game/framework/ui/motion/PopIn.h"

namespace hollyfen {
namespace {

constexpr Seconds AppearStep = 0.2s;
constexpr Seconds FlightInterval = 0.5s;
constexpr Seconds RestAfterFlights = 0.25s;
constexpr Seconds ShakeTime = 0.5s;
constexpr Vec2 ShakeStrength{30.0F, 30.0F};
constexpr float ArrivalScale = 0.3F;

}  // namespace

HOLLYFEN_COMPONENT(WinPageAnimator);

void WinPageAnimator::Describe(Fields& fields) {
    fields("header", header);
    fields("footer", footer);
    fields("rewards", rewards);
    fields("flyDuration", flyDuration);
    fields("slopeCoefficient", slopeCoefficient);
    fields("animationTargets", animationTargets);
    fields("appearClip", appearClip);
    fields("arrivalClip", arrivalClip);
}

Task<> WinPageAnimator::Appear() {
    for (const auto& reward : rewards) {
        Node& group = reward->GetNode();
        group.SetPosition({});
        group.SetActive(true);
        group.SetAlpha(0.0F);
    }
    // Kept hidden until the last reward has begun to appear.
    footer->SetActive(false);
    AudioCommands::Play(appearClip);
    header->Appear();
    co_await Delay(AppearStep);
    for (const auto& reward : rewards) {
        Tween::Fade(reward->GetNode(), 1.0F, AppearStep);
        reward->Appear();
        co_await Delay(AppearStep);
    }
    footer->SetActive(true);
    footer->Appear();
}

Task<> WinPageAnimator::Collect() {
    for (const auto& reward : rewards) {
        // An inactive group is skipped and costs no waiting time.
        if (Node& group = reward->GetNode(); group.IsActiveInScene()) {
            // The last reward flies to target 0 and the others to target 1, so three rewards use
            // 1, 1, 0. The flight is not awaited, so the next may start while this one is in the
            // air.
            StartAnimation(&group, &*animationTargets.at(&reward == &rewards.back() ? 0 : 1));
            co_await Delay(FlightInterval);
        }
    }
    // Together with the interval after the last launch, this ends the routine 0.75s after that
    // launch, whatever `flyDuration` is.
    co_await Delay(RestAfterFlights);
}

Task<> WinPageAnimator::StartAnimation(Node* group, Node* target) {
    // Runs beside the flight for the same time, so the group is smallest as it lands.
    Tween::Scale(*group, ArrivalScale, flyDuration);
    co_await FlyAlong(*group, target->WorldPosition(), {.duration = flyDuration, .bend = slopeCoefficient});
    group->SetActive(false);
    AudioCommands::Play(arrivalClip);
    // A shake comes back to where it began, so two must not overlap.
    _shake.Complete();
    _shake = Tween::Shake(*target, ShakeTime, ShakeStrength);
}

}  // namespace hollyfen
