/*
 * Spawns a hidden icon at the start point for each flight and hands `FlyToCounter` a sequence that
 * shows it, flies it to the target, then destroys it with a pop and a sound.
 */
#include "game/minigames/true_false/ui/PointsFlight.h"

#include "engine/tween/Sequence.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr float Bend = 0.35F;

}  // namespace

HOLLYFEN_COMPONENT(PointsFlight);

void PointsFlight::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("target", target);
    fields("item", item);
    fields("landClip", landClip);
    fields("interval", interval);
    fields("flyDuration", flyDuration);
}

Task<> PointsFlight::Show(int itemsCount, const Node& from) {
    // The flights hold this by reference; it lives in the coroutine's frame, which the co_await
    // below keeps until they are over.
    const FlightToCounter points{.count = itemsCount, .interval = interval, .duration = flyDuration, .bend = Bend};
    const Vec2 start = from.WorldPosition();
    co_await FlyToCounter(*this, points, [this, start, &points](int) {
        Node& icon = item.Instantiate(GetNode());
        icon.SetWorldPosition(start);
        // Kept off until its own sequence begins, so that waiting icons do not show at the start
        // point.
        icon.SetActive(false);
        return Sequence(*this)
            .AppendCallback([&icon] { icon.SetActive(true); })
            .Append(FlyAlong(icon, target->WorldPosition(), points))
            .AppendCallback([this, &icon] {
                icon.Destroy();
                PopScale(*target, 1.1F, 0.1s, 0.2s);
                AudioCommands::Play(landClip);
            });
    });
}

}  // namespace hollyfen
