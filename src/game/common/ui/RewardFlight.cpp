/*
 * Builds the sequences that fly small copies of an item, and the big icon itself, to a counter.
 * FlyItems makes the copies and FlyIcon takes the icon; both leave the motion, the fade and the
 * sound to Travel, and FlyCoins overlaps the two. A copy is destroyed at its end, while the icon
 * is put back for its next use.
 */
#include "game/common/ui/RewardFlight.h"

#include <algorithm>

#include "engine/templates/Prefab.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr int FlyingCoins = 7;
constexpr Seconds BurstTime = 0.7s;
constexpr Seconds BurstInterval = 0.1s;
constexpr Seconds BurstTravel = 0.3s;
constexpr Seconds BurstShrink = 1s;
constexpr Seconds RestAfterPop = 0.1s;
constexpr Seconds VanishTime = 0.12s;
constexpr float ItemEndScale = 0.6F;
constexpr float IconEndScale = 0.5F;

}  // namespace

HOLLYFEN_COMPONENT(RewardFlight);

RewardFlight::Stream RewardFlight::Burst(int count) {
    // The pops share BurstTime: 7 items get 0.1 s each. The max keeps a count of zero from
    // dividing by zero.
    return {count, 0s, BurstInterval, BurstTravel, BurstTime / std::max(count, 1), BurstShrink};
}

void RewardFlight::Describe(Fields& fields) {
    fields("flyItem", flyItem);
    fields("intermediateFlyPosition", intermediateFlyPosition);
    fields("maxFlyItemsCount", maxFlyItemsCount);
    fields("arrivalAudio", arrivalAudio);
}

int RewardFlight::ItemsFor(const BigInteger& amount) const {
    // With the default limit of 10, an amount of 3 gives 3 items, 250 gives 10 and a negative one
    // gives none. The limit itself must not be negative, as std::clamp needs ordered bounds.
    return std::clamp(amount.ToInt32Clamped(), 0, maxFlyItemsCount);
}

Sequence RewardFlight::FlyItems(Vec2 from, const Node* target, const Stream& stream, const Action& onArrival) {
    // Callers may count on one arrival for each item, so without a target the callback still runs
    // stream.count times.
    if (target == nullptr) {
        const Sequence all(*this);
        for (int index = 0; index < stream.count; ++index) {
            all.AppendCallback([onArrival] { RunIfSet(onArrival); });
        }
        return all;
    }
    const FlightToCounter items{.count = stream.count, .start = stream.start, .interval = stream.interval};
    return FlyToCounter(*this, items, [this, from, target, &stream, &onArrival](int) {
        Node& item = Clone(*flyItem, GetNode());
        item.SetWorldPosition(from);
        const Sequence flight(*this);
        flight.AppendCallback([&item] { item.SetActive(true); });
        if (stream.pop > 0s) {
            // The scale is zeroed before the item is switched on, so it grows from nothing and
            // never flashes at full size.
            item.SetScale(0.0F);
            flight.Append(PopScale(item, PopPeak, stream.pop * 2 / 3, stream.pop / 3)).AppendInterval(RestAfterPop);
        }
        // The shrink lasts at least as long as the way, so an item is not at its end scale before
        // it gets there.
        flight.Append(Travel(item, *target, stream.travel, std::max(stream.travel, stream.shrink), ItemEndScale));
        // onArrival is copied into the callback, because it runs at the flight's end, after this
        // call has returned.
        return flight.AppendCallback([&item, onArrival] {
            item.Destroy();
            RunIfSet(onArrival);
        });
    });
}

Sequence RewardFlight::FlyIcon(Node& icon, const Node* target, Seconds travel, Seconds shrink,
                               const Action& onArrival) {
    const Sequence flight(*this);
    if (target != nullptr) {
        flight.Append(Travel(icon, *target, travel, shrink, IconEndScale));
    }
    // The home position is read as the sequence is built, so the icon must stand in its place when
    // this is called. The reset also runs without a target.
    return flight.AppendCallback([&icon, home = icon.Position(), onArrival] {
        icon.SetActive(false);
        icon.SetPosition(home);
        icon.SetScale(1.0F);
        icon.SetAlpha(1.0F);
        RunIfSet(onArrival);
    });
}

Sequence RewardFlight::FlyCoins(Node& pack, const Node* target) {
    // The pack sets off 0.7 s into the sequence, while coins may still be on their way.
    return FlyItems(pack.WorldPosition(), target, Burst(FlyingCoins))
        .Insert(BurstTime, FlyIcon(pack, target, BurstTravel, BurstShrink));
}

void RewardFlight::Pulse(Node& icon, float peak) {
    // Arrivals can follow each other faster than the 0.45 s of a pop, so the running one is ended
    // first and two never drive the scale together.
    Tween::KillAll(icon);
    PopScale(icon, peak, 0.15s, 0.3s);
}

Tween RewardFlight::Travel(Node& item, const Node& target, Seconds travel, Seconds shrink, float endScale) {
    // The fade ends just as the item arrives: with a travel of 0.3 s it starts at 0.18 s, and the
    // sound plays at 0.3 s. A longer shrink, such as 1 s, goes on unseen and holds back whatever
    // is appended after it. The travel must be at least VanishTime, or the fade would have to
    // start before the sequence does.
    return Sequence(*this)
        .Append(FlyAlong(item, target.WorldPosition(), {.duration = travel}, intermediateFlyPosition.Get())
                    .SetEase(Ease::InOutSine))
        .Join(Tween::Scale(item, endScale, shrink))
        .Insert(travel - VanishTime, Tween::Fade(item, 0.0F, VanishTime).SetEase(Ease::InCubic))
        .InsertCallback(travel, [this] { AudioCommands::Play(arrivalAudio); });
}

}  // namespace hollyfen
