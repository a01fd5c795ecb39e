/*
 * Presents an energy amount, waits for the collect button, then flies icons to the counter and
 * credits as they land. Animate fixes the order and keeps the total in a member, which the later
 * steps and derived classes read. FinalAnimation is the part that derived classes replace. All
 * crediting here goes through Credit, which picks the wallet or, for a display-only run, the
 * amount in flight.
 */
#include "game/slot/ui/overlays/SlotEnergyAnimation.h"

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/RewardFlight.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/CountUp.h"
#include "game/framework/ui/PopScale.h"
#include "game/slot/ui/counters/SpinsView.h"
#include "game/slot/ui/overlays/VipPointsLine.h"

namespace hollyfen {
namespace {

constexpr Seconds DimTime = 0.5s;
constexpr Seconds UndimTime = 0.3s;
constexpr Seconds GrowTime = 0.3s;
constexpr Seconds SettleTime = 0.2s;
constexpr Seconds ShrinkTime = 0.3s;
constexpr Seconds IconInterval = 0.15s;
constexpr Seconds RestCountTime = 0.2s;

}  // namespace

HOLLYFEN_COMPONENT(SlotEnergyAnimation);

void SlotEnergyAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("startDelay", startDelay);
    fields("header", header);
    fields("energyImage", energyImage);
    fields("rewardText", rewardText);
    fields("rewardTextAlias", rewardTextAlias);
    fields("collectButton", collectButton);
    fields("collectButtonBack", collectButtonBack);
    fields("vipPoints", vipPoints);
    fields("flight", flight);
    fields("flyDuration", flyDuration);
    fields("flyTarget", flyTarget);
    fields("energyTarget", energyTarget);
    fields("goldIconEndScale", goldIconEndScale);
    fields("spinsView", spinsView);
    fields("rewardAudio", rewardAudio);
}

// The callback goes unused, as the overlay credits the energy itself.
Task<> SlotEnergyAnimation::Animate(Parameters parameters, Action /*addRewardCallback*/) {
    _totalReward = parameters.amount;
    if (parameters.displayOnly) {
        // Set up before the first wait. While it exists, Credit leaves the wallet alone.
        _inFlight.emplace(TavelCurrencyType::Energy, _totalReward);
    }
    if (startDelay > 0s) {
        co_await Delay(startDelay);
    }
    const Tween presentation = Present(parameters);
    co_await WaitFor(collectButton->onClick);
    // The button may be pressed while parts are still growing. Finishing the presentation first
    // keeps it from scaling the same nodes as HideTexts.
    presentation.Complete();
    co_await HideTexts();
    co_await FinalAnimation();
    // Cleared so that a later run that is not display-only reaches the wallet again.
    _inFlight.reset();
}

Task<> SlotEnergyAnimation::FinalAnimation() {
    co_await FlyIcons([this] { Credit(1); });
    // The icons stand for one unit each, and the rest is counted up afterwards. For 50 energy and
    // 10 icons, 10 land singly and 40 follow in steps.
    if (const BigInteger rest = _totalReward - flight->ItemsFor(_totalReward); rest > 0) {
        co_await CountInSteps(*this, rest, RestCountTime, [this](const BigInteger& step) { Credit(step); });
    }
    co_await Delay(ClosingPause);
}

// The large energy image flies as the last icon, so the stream holds one fewer. With 5 icons, 4
// small ones fly and the large one sets off at 5 * 0.15 = 0.75 s.
Task<> SlotEnergyAnimation::FlyIcons(Action onArrival) {
    const int icons = flight->ItemsFor(_totalReward);
    const RewardFlight::Stream stream{icons - 1, IconInterval, IconInterval, flyDuration};
    const auto onSmallArrival = [this, onArrival] {
        // The callback may be empty, since a derived class passes on whatever it was given.
        RunIfSet(onArrival);
        if (spinsView) {
            spinsView->DoShake();
        }
        RewardFlight::Pulse(*energyTarget, goldIconEndScale);
    };
    // The large image runs the callback only if there are icons, so an amount without any credits
    // nothing.
    return flight->FlyItems(energyImage->WorldPosition(), flyTarget.Get(), stream, onSmallArrival)
        .Insert(icons * IconInterval, flight->FlyIcon(*energyImage, flyTarget.Get(), flyDuration, flyDuration,
                                                      icons > 0 ? onArrival : Action()))
        .Append(FadeBackground(UndimTime))
        .Ended();
}

void SlotEnergyAnimation::Credit(const BigInteger& amount) {
    if (_inFlight) {
        _inFlight->Land(amount);
    } else if (amount > 0) {
        // A zero amount never reaches the wallet.
        GetManager<TavelWallet>().Increase(TavelCurrencyType::Energy, amount);
    }
}

Tween SlotEnergyAnimation::Present(const Parameters& parameters) {
    rewardText->SetText(GetLocalizedString(_totalReward, rewardTextAlias));
    energyImage->SetActive(true);
    AudioCommands::Play(rewardAudio);

    // The order of this list is the order in which the parts pop up. The VIP row joins only if it
    // accepts the points.
    std::vector parts{&*header, &*energyImage, &rewardText->GetNode()};
    if (vipPoints && vipPoints->Prepare(parameters.vipPoints)) {
        parts.push_back(&vipPoints->GetNode());
    }
    parts.push_back(&*collectButtonBack);

    // Each part starts to grow while the one before it settles.
    Sequence steps(*this);
    steps.Append(Show(DimTime));
    // The first part starts when the dimming ends and each next one 0.3 s later: header at 0.5 s,
    // image at 0.8 s, text at 1.1 s, then the VIP row if there is one, and the button last.
    Seconds start = DimTime;
    for (Node* part : parts) {
        // Shrunk right away and not as a step of the sequence, so that no part shows before its
        // turn.
        part->SetScale(0.0F);
        steps.Insert(start, PopScale(*part, PopPeak, GrowTime, SettleTime));
        start += GrowTime;
    }
    return steps;
}

// The energy image is left out, because it still has to fly as the last icon.
Tween SlotEnergyAnimation::HideTexts() const {
    Sequence steps(*this);
    steps.Append(Tween::Scale(*header, 0.0F, ShrinkTime))
        .Join(Tween::Scale(*collectButtonBack, 0.0F, ShrinkTime))
        .Join(Tween::Scale(*rewardText, 0.0F, ShrinkTime));
    if (vipPoints) {
        steps.Join(Tween::Scale(*vipPoints, 0.0F, SettleTime));
    }
    return steps;
}

}  // namespace hollyfen
