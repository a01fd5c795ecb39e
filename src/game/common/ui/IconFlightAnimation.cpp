/*
 * Pops in a big icon, then flies small copies and at last the icon itself to a counter, reporting
 * arrivals to the derived overlay. `RewardFlight` decides how many units the flight stands for and
 * makes its tweens; this class sets their timing and hands back the units that the flight did not
 * cover.
 */
#include "game/common/ui/IconFlightAnimation.h"

#include <algorithm>

#include "game/common/ui/RewardFlight.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds DimTime = 0.5s;
constexpr Seconds IconInterval = 0.3s;
constexpr Seconds BigIconPause = 0.15s;

}  // namespace

void IconFlightAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("flight", flight);
    fields("goldBar", goldBar);
    fields("flyTarget", flyTarget);
    fields("goldTarget", goldTarget);
    fields("goldIconEndScale", goldIconEndScale);
    fields("flyDuration", flyDuration);
    fields("rewardAudio", rewardAudio);
}

Task<BigInteger> IconFlightAnimation::FlyIcons(BigInteger amount, Action onArrival) {
    goldBar->SetActive(true);
    goldBar->SetScale(0.0F);
    AudioCommands::Play(rewardAudio);
    // The pop is not awaited: it plays while `Show` brings the overlay in, and starts from the
    // zero scale set above.
    PopScale(*goldBar, PopPeak, 0.27s, 0.2s);
    co_await Show(DimTime);

    const int icons = flight->ItemsFor(amount);
    // The big icon counts as one of the items, so five icons mean four copies. The floor of zero
    // keeps the count from going negative when there are none.
    const RewardFlight::Stream stream{std::max(icons - 1, 0), IconInterval, IconInterval, flyDuration};
    const auto onSmallArrival = [this, onArrival] {
        RunIfSet(onArrival);
        RewardFlight::Pulse(*goldTarget, goldIconEndScale);
    };
    co_await flight->FlyItems(goldBar->WorldPosition(), flyTarget.Get(), stream, onSmallArrival)
        .Insert(stream.count * IconInterval + BigIconPause,
                flight->FlyIcon(*goldBar, flyTarget.Get(), flyDuration, flyDuration, icons > 0 ? onArrival : Action()));
    // An amount of 12 flown as five icons gives back 7, which the caller has still to add.
    co_return amount - icons;
}

}  // namespace hollyfen
