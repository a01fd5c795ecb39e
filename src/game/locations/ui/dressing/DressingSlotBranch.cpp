// The dressing's triple: the player picks what the girl wears, and the energy that the choice pays back flies into the
// machine.
#include <algorithm>
#include <functional>
#include <string_view>

#include "game/common/SaveSignals.h"
#include "game/common/SlotActivityPoints.h"
#include "game/common/SlotBranchTable.h"
#include "game/common/SlotSignals.h"
#include "game/common/SpinOutcome.h"
#include "game/common/TavelWallet.h"
#include "game/common/TournamentSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/dressing/ClothesToWin.h"

namespace hollyfen {
namespace {

/// A clothes item won by a triple whose window the game did not live to show through.
constexpr std::string_view DressingKind = "Dressing";
/// The panel of the clothes on offer, as the window reads it.
constexpr std::string_view PanelConfig = "DressingPanelItems";

/// A run that ended while the player was choosing leaves the choice unmade: the first girl of the location who can win
/// something gets the first item that she can win, and wears it.
const OwedRewards::Payer dressingPayer(DressingKind, [](const OwedReward& /*piece*/) {
    const auto panel = GetManager<ConfigManager>().TryGetConfig<DressingPanelItemsListConfig>(PanelConfig);
    auto* locations = ManagersHolder::TryGetManager<LocationsController>();
    if (!panel || locations == nullptr) {
        return;
    }
    for (Progress& girl : locations->Progress().progress) {
        const std::vector<int> toWin = ClothesToWin(*panel, girl.clothesStates);
        if (toWin.empty()) {
            continue;
        }
        const ClothesItemType type = panel->dressingPanelItems.at(static_cast<std::size_t>(toWin.front())).type;
        const auto state = std::ranges::find(girl.clothesStates, type, &GirlClothesItem::type);
        if (state != girl.clothesStates.end()) {
            state->isAvailable = true;
            state->isDressed = true;
        }
        return;
    }
});

Task<> FinishDressing(Owner& /*machine*/, SlotBranchHost& slot, int payBack, int bet, OwedRewards::Debt energyDebt) {
    slot.SetSpinBlocked(true);
    if (payBack != bet - 1) {
        // The window gives back the whole bet when there is nothing left to win.
        OwedRewards::StrikeOff(energyDebt);
        energyDebt = payBack > 0 ? OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Energy, payBack))
                                 : OwedRewards::Debt{};
    }
    co_await slot.AnimateEnergyPayBack(payBack);
    // The animation has credited it.
    OwedRewards::StrikeOff(energyDebt);

    ISlotActivityPoints& event = slot.Part<ISlotActivityPoints>();
    const bool paysEventPoints = event.ActivitiesPay();
    Task<> eventPoints;
    if (paysEventPoints) {
        eventPoints = event.PayActivity(slot, SlotEventActivityType::Dressing, bet);
    } else {
        Signals::Fire(SlotAnimationStateSignal{false});
        slot.ResumeAutoSpin();
        slot.SetSpinBlocked(false);
    }
    Signals::Fire(EventBlocked{false});
    Signals::Fire<SpinRewardCollectedSignal>();
    if (paysEventPoints) {
        co_await eventPoints;
        slot.ResumeAutoSpin();
    }
}

void StartDressing(SlotBranchHost& slot, const SlotWin& win) {
    const int bet = win.bet;
    const int points = bet * TournamentPointsPerBet::Dressing;
    slot.SetSpinBlocked(true);
    Signals::Fire(SlotAnimationStateSignal{true});
    Signals::Fire(EventBlocked{true});
    Signals::Fire(AddTournamentItemsSignal{points, false});
    // The triple has paid: a clothes item and the bet less one in energy, owed until the window and the energy's
    // flight have handed them over.
    const OwedRewards::Debt pieceDebt = OwedRewards::Note({std::string(DressingKind), 0, 1});
    const OwedRewards::Debt energyDebt =
        bet > 1 ? OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Energy, bet - 1)) : OwedRewards::Debt{};
    const std::function<void(int)> payBack = Guarded(slot.Lifetime(), [&slot, bet, energyDebt](int energy) {
        FinishDressing(slot.Lifetime(), slot, energy, bet, energyDebt);
    });
    GetManager<IWindowManager>().Open(WindowsList::DressingSelectionWindow, {nullptr, bet, payBack, points, pieceDebt});
    Signals::Fire<SaveGameSignal>();
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Dressing});
}

const SlotBranchTable::Entry dressing(SlotMachineItem::Dressing, {.start = &StartDressing});

}  // namespace
}  // namespace hollyfen
