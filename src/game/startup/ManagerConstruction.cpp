/*
 * Loads the save at the beginning of the start-up and settles the managers at its end, with the
 * building stages in between. LoadSave registers the wallet and storage that those stages look up.
 * TryGetWalletFromServer then decides whether the wallet needs default contents, and InitManagers
 * gives the built managers their saved state.
 */
#include "game/startup/ManagerConstruction.h"

#include "game/collection/vip/VipClubManager.h"
#include "game/common/TavelWallet.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/DataStorage.h"
#include "game/framework/OwedRewards.h"
#include "game/server/NakamaServer.h"
#include "game/server/saves/NakamaSaveSystem.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/GoldJackpot.h"
#include "game/startup/ManagerBuilding.h"

// Each stage that builds managers has a file of its own: FirstManagers.cpp, RemainingManagers.cpp, Saveables.cpp.

namespace hollyfen {

using namespace building;

Task<> ManagerConstruction::LoadSave() {
    ISaveSystem& saves = ManagersHolder::AddManager<ISaveSystem>(std::make_shared<NakamaSaveSystem>(false));
    co_await saves.Load();
    Log::Info("[GameEntry] LoadSave() Loading Save Complete! ");

    const auto wallet = Saved<TavelWallet>();
    // Without a saved wallet the player counts as new.
    ManagersHolder::AddManager(wallet ? wallet : TavelWallet::ForNewPlayer());
    const auto storage = Saved<DataStorage>();
    ManagersHolder::AddManager(storage ? storage : std::make_shared<DataStorage>());
}

Task<> ManagerConstruction::TryGetWalletFromServer() {
    DataStorage& storage = GetManager<DataStorage>();
    // True means that the wallet is still to be settled. A successful load turns it false, while a
    // failed load or an absent server manager leaves it true and the defaults are used.
    bool setDefault = storage.TryGetData(WalletOnServerKey, false);
    if (setDefault && Built<NakamaServer>() != nullptr) {
        const Completion<bool> loaded;
        GetManager<TavelWallet>().LoadWallet([loaded](bool succeeded) { loaded.Complete(succeeded); });
        setDefault = !co_await loaded;
    }
    // Cleared whatever the outcome, so the next start does not ask again once this is saved.
    storage.PutData(WalletOnServerKey, false);
    InitManagers(setDefault);
}

void ManagerConstruction::InitManagers(bool setDefault) {
    if (auto* slotEvents = Built<SlotEventsManager>()) {
        slotEvents->Init(Saved<SlotEventsSaveContainer>());
    }
    if (auto* vipClub = Built<VipClubManager>()) {
        vipClub->Init(Saved<VipClubSaveContainer>());
    }
    if (auto* energy = Built<EnergyManager>()) {
        energy->Initialize();
        if (setDefault) {
            // The starting energy is the manager's maximum, so this has to follow Initialize.
            GetManager<TavelWallet>().InitDefaultData(energy->MaxEnergy());
        }
    }
    // Comes after the defaults, so that owed rewards are added to a settled wallet.
    OwedRewards::PayLeftovers();
    FinishInterruptedGoldJackpot();
    onProgress.Raise(100);
}

}  // namespace hollyfen
