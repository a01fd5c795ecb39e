#include "game/slot/ui/overlays/SlotJackpotAnimation.h"

#include "game/common/TavelWallet.h"
#include "game/common/ui/RewardFlight.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/CountUp.h"
#include "game/framework/ui/PopScale.h"
#include "game/slot/ui/counters/JackpotProgressBar.h"

namespace hollyfen {
namespace {

constexpr Seconds DimTime = 0.5s;
constexpr Seconds IconInterval = 0.3s;
constexpr Seconds BigIconPause = 0.15s;
constexpr Seconds RestCountTime = 0.2s;

}  // namespace

HOLLYFEN_COMPONENT(SlotJackpotAnimation);

void SlotJackpotAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("flight", flight);
    fields("goldBar", goldBar);
    fields("flyTarget", flyTarget);
    fields("goldTarget", goldTarget);
    fields("goldIconEndScale", goldIconEndScale);
    fields("flyDuration", flyDuration);
    fields("progressBar", progressBar);
    fields("rewardAudio", rewardAudio);
}

Task<> SlotJackpotAnimation::Animate(Parameters parameters, Action /*addRewardCallback*/) {
    const auto credit = [](const BigInteger& gold) {
        GetManager<TavelWallet>().Increase(TavelCurrencyType::Gold, gold);
    };
    LiftProgressBar(true);
    if (const BigInteger rest = co_await FlyIcons(parameters.amount, [credit] { credit(1); }); rest > 0) {
        co_await CountInSteps(*this, rest, RestCountTime, credit);
    }
    LiftProgressBar(false);
}

Task<BigInteger> SlotJackpotAnimation::FlyIcons(BigInteger amount, Action onArrival) {
    goldBar->SetActive(true);
    goldBar->SetScale(0.0F);
    AudioCommands::Play(rewardAudio);
    PopScale(*goldBar, PopPeak, 0.27s, 0.2s);
    co_await Show(DimTime);

    const int icons = flight->ItemsFor(amount);
    const RewardFlight::Stream stream{std::max(icons - 1, 0), IconInterval, IconInterval, flyDuration};
    const auto onSmallArrival = [this, onArrival] {
        RunIfSet(onArrival);
        RewardFlight::Pulse(*goldTarget, goldIconEndScale);
    };
    co_await flight->FlyItems(goldBar->WorldPosition(), flyTarget.Get(), stream, onSmallArrival)
        .Insert(stream.count * IconInterval + BigIconPause,
                flight->FlyIcon(*goldBar, flyTarget.Get(), flyDuration, flyDuration, icons > 0 ? onArrival : Action()));
    co_return amount - icons;
}

void SlotJackpotAnimation::LiftProgressBar(bool lifted) const {
    if (progressBar) {
        progressBar->OverrideSorting(lifted);
    }
}

}  // namespace hollyfen
