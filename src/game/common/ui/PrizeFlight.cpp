/*
 * Lifts a window's prize icons out of it and flies them one by one to their counters. Fly first
 * moves the icons under animationRoot, so that they stay in sight when windowFade goes, then fades
 * the window and sends off coins, energy and photo. Each landing is awaited before the next prize
 * starts. The items, their targets and the `landed` actions share that one order.
 */
#include "game/common/ui/PrizeFlight.h"

#include <utility>

#include "core/async/Wait.h"
#include "core/records/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/ui/SmartTagManager.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
constexpr Seconds BeforeFlight = 0.75s;
constexpr Seconds FlyTime = 0.8s;

}  // namespace

void PrizeFlight::Describe(Fields& fields) {
    fields("animationRoot", animationRoot);
    fields("moneyTarget", moneyTarget);
    fields("energyTarget", energyTarget);
    fields("photoTarget", photoTarget);
    fields("moneyItem", moneyItem);
    fields("energyItem", energyItem);
    fields("photoItem", photoItem);
    fields("windowFade", windowFade);
}

// With a pace of 0.2 s between and 0.5 s after the last, the whole takes 0.3 + 0.75 + 3 × 0.8 + 2
// × 0.2 + 0.5 = 4.35 s.
Task<> PrizeFlight::Fly(Pace pace, std::array<Action, 3> landed) {
    animationRoot->SetActive(true);
    const std::array<Node*, 3> items{moneyItem.Get(), energyItem.Get(), photoItem.Get()};
    for (Node* item : items) {
        // An icon that stretches over its reward's tile keeps the tile's size, not the whole screen's, once it leaves.
        const Vec2 size = item->Size();
        // Read before the change of parent and set again after it, or the icon would jump away
        // from its tile.
        const Vec2 place = item->WorldPosition();
        item->SetParent(*animationRoot);
        item->SetAnchors(Vec2::All(0.5F), Vec2::All(0.5F));
        item->SetSize(size);
        item->SetWorldPosition(place);
    }
    co_await Tween::Fade(*windowFade, 0.0F, FadeTime);
    // Where they go shows once the window has made way.
    energyTarget->SetActive(true);
    if (photoTarget) {
        photoTarget->SetActive(true);
    }
    co_await Delay(BeforeFlight);
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The pause lies between two prizes, so the first leaves as soon as BeforeFlight is over.
        if (index > 0 && pace.between > Seconds{}) {
            co_await Delay(pace.between);
        }
        // The photo's target has two fallbacks: the tagged button, looked up just before the
        // flight, and the coin counter when there is no such button.
        const Node* photos = photoTarget ? &*photoTarget : FindTagged("collectionButton");
        const std::array<const Node*, 3> targets{&*moneyTarget, &*energyTarget,
                                                 photos != nullptr ? photos : &*moneyTarget};
        co_await FlyAlong(*items[index], targets[index]->WorldPosition(), {.duration = FlyTime, .bend = pace.bend});
        items[index]->SetActive(false);
        // The slot is emptied before its action runs, so an arrival is told only once.
        RunIfSet(std::exchange(landed[index], nullptr));
    }
    co_await Delay(pace.afterLast);
}

}  // namespace hollyfen
