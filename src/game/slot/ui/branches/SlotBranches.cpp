#include "game/slot/ui/branches/SlotBranches.h"

#include "core/Errors.h"
#include "core/Log.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/TournamentSignals.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/common/ui/SlotRewardsAnimation.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/WindowsList.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "game/slot/SpinOutcome.h"
#include "game/slot/ui/branches/SlotEventPayout.h"
#include "game/slot/ui/branches/SlotRaidBranch.h"
#include "game/slot/ui/machine/SlotEnergyPayBackAnimation.h"
#include "game/slot/ui/machine/SlotMachineWin.h"
#include "game/slot/ui/machine/SpinButton.h"

namespace hollyfen {
namespace {

int PlayerLevel() {
    return GetManager<LocationsProgress>().PlayerLocationLevel();
}

}  // namespace

HOLLYFEN_COMPONENT(SlotBranches);

void SlotBranches::Describe(Fields& fields) {
    fields("spinButton", spinButton);
    fields("winAmount", winAmount);
    fields("energyPayBackAnimation", energyPayBackAnimation);
    fields("eventPayout", eventPayout);
    fields("raids", raids);
}

void SlotBranches::Start(SlotMachineItem feature, int symbols, int bet) {
    switch (feature) {
        case SlotMachineItem::Raid:
            raids->StartRaid(bet);
            break;
        case SlotMachineItem::Halloween:
            raids->StartMasquerade(bet);
            break;
        case SlotMachineItem::Jackpot:
            PayJackpot(bet);
            break;
        case SlotMachineItem::Event:
            PayEventItems(symbols, bet);
            break;
        case SlotMachineItem::Dressing:
            StartDressing(bet);
            break;
        case SlotMachineItem::Energy:
            PayEnergy(bet);
            break;
        case SlotMachineItem::TrueOrFalse:
            PlayTrueOrFalse(bet);
            break;
        case SlotMachineItem::Tournament:
            PayTournamentPoints(bet);
            break;
        default:
            throw ArgumentError(EnumName(feature) + " starts no feature");
    }
}

Task<> SlotBranches::PayEnergy(int bet) {
    const BigInteger energy =
        GetManager<ISlotRewardProvider>().GetReward(SlotMachineItem::Energy, PlayerLevel(), ReelCount) * bet;
    Signals::Fire(BlockInteractableButtonsSignal{true});
    const auto credit = Guarded(*this, [this, energy] { _wallet->Increase(TavelCurrencyType::Energy, energy); });
    const Task<> flight = SlotRewardsAnimation::Fly(*this, WindowsList::SlotFlyAnimationEnergy, {energy, credit});
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Energy});
    co_await flight;

    Signals::Fire<SpinRewardCollectedSignal>();
    spinButton->ResumeAutoSpin();
    Signals::Fire(BlockInteractableButtonsSignal{false});
}

void SlotBranches::PayTournamentPoints(int bet) {
    Signals::Fire(AddTournamentItemsSignal{bet * TournamentPointsPerBet::Symbols, false});
    const auto handBack = Guarded(*this, [this] {
        Signals::Fire(BlockInteractableButtonsSignal{false});
        spinButton->ResumeAutoSpin();
    });
    Signals::Fire(SlotTournamentRewardedSignal{bet, handBack});
}

Task<> SlotBranches::PayJackpot(int bet) {
    Log::Info("Jackpot!");
    spinButton->SetBlocked(true);
    Signals::Fire(SlotAnimationStateSignal{true});
    const BigInteger coins = JackpotPerBet(GetManager<ISlotRewardProvider>(), PlayerLevel()) * bet;
    winAmount->SetJackpot();
    winAmount->Show();
    co_await GetManager<SlotOverlays>().jackpot->Play(
        {coins}, Guarded(*this, [this, coins] { _wallet->Increase(TavelCurrencyType::Money, coins); }));

    Signals::Fire<SpinRewardCollectedSignal>();
    spinButton->SetBlocked(false);
    spinButton->ResumeAutoSpin();
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Jackpot});
    Signals::Fire(SlotAnimationStateSignal{false});
}

Task<> SlotBranches::PayEventItems(int symbols, int bet) {
    Log::Info("Event!");
    spinButton->SetBlocked(true);
    Signals::Fire(SlotAnimationStateSignal{true});
    const SlotEventsManager& events = GetManager<SlotEventsManager>();
    const int perBet = CandyTaleEventManager::IsEventActive()
                           ? GetManager<CandyTaleEventManager>().GetItemsReward(symbols)
                           : events.ActivityReward();
    if (const SlotEventConfig* event = events.CurrentEventConfig(); event != nullptr && !event->eventId.empty()) {
        Signals::Fire(CollectEventRewardSignal{perBet * bet});
    }
    co_await eventPayout->Pay(perBet * bet);
    Signals::Fire<SpinRewardCollectedSignal>();
    spinButton->ResumeAutoSpin();
}

void SlotBranches::StartDressing(int bet) {
    const int points = bet * TournamentPointsPerBet::Dressing;
    spinButton->SetBlocked(true);
    Signals::Fire(SlotAnimationStateSignal{true});
    Signals::Fire(EventBlocked{true});
    Signals::Fire(AddTournamentItemsSignal{points, false});
    const std::function<void(int)> payBack = Guarded(*this, [this, bet](int energy) { FinishDressing(energy, bet); });
    GetManager<IWindowManager>().Open(WindowsList::DressingSelectionWindow, {nullptr, bet, payBack, points});
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Dressing});
}

Task<> SlotBranches::FinishDressing(int payBack, int bet) {
    spinButton->SetBlocked(true);
    co_await energyPayBackAnimation->Animate(payBack);

    const bool paysEventPoints = SlotEventPayout::ActivitiesPay();
    Task<> eventPoints;
    if (paysEventPoints) {
        eventPoints = eventPayout->PayActivity(SlotEventActivityType::Dressing, bet);
    } else {
        Signals::Fire(SlotAnimationStateSignal{false});
        spinButton->ResumeAutoSpin();
        spinButton->SetBlocked(false);
    }
    Signals::Fire(EventBlocked{false});
    Signals::Fire<SpinRewardCollectedSignal>();
    if (paysEventPoints) {
        co_await eventPoints;
        spinButton->ResumeAutoSpin();
    }
}

Task<> SlotBranches::PlayTrueOrFalse(int bet) {
    Signals::Fire<StopAutoSpinSignal>();
    co_await GetManager<TrueFalseManager>().ShowWindow(bet);
    Signals::Fire<SpinRewardCollectedSignal>();
    Signals::Fire(OnSlotRewarded{SlotMachineItem::TrueOrFalse});
}

}  // namespace hollyfen
