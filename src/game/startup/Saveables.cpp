/*
 * Rebuilds the save system's list of records, one entry for each place in the save, and then lifts
 * the save lock. An entry pairs a manager with the container type of its record; a built manager
 * is registered itself, and for a missing one the saved container goes in its stead. GameEntry
 * calls this once the remaining managers have been created, so that they are registered and not
 * merely carried.
 */
#include "game/collection/CardCollectionManager.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/TavelWallet.h"
#include "game/events/HalloweenManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/framework/DataStorage.h"
#include "game/locations/PhotoManager.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/shop/InteractableOffersManager.h"
#include "game/shop/PlayerMetaProgress.h"
#include "game/shop/TempPacksManager.h"
#include "game/shop/WeeklyOfferManager.h"
#include "game/startup/ManagerBuilding.h"

namespace hollyfen {

using namespace building;

namespace {

/// A manager that was not built keeps its place in the save, and its record.
template <class Manager, class Container = Manager>
void AddSaveable(ISaveSystem& saves) {
    if (Manager* manager = Built<Manager>()) {
        saves.AddSaveable(*manager);
    } else {
        saves.CarryUnchanged(Saved<Container>());
    }
}

}  // namespace

void ManagerConstruction::ClearAllAndAddSaveables() {
    ISaveSystem& saves = GetManager<ISaveSystem>();
    // Emptied first, so that a second call does not register the same managers twice.
    saves.RemoveAllSaveables();
    // TavelWallet and DataStorage name no container, so the manager type itself is looked up when
    // either was not built.
    AddSaveable<TavelWallet>(saves);
    AddSaveable<DataStorage>(saves);
    AddSaveable<TempPacksManager, TempPacksSaveContainer>(saves);
    AddSaveable<CardCollectionManager, CollectionSaveContainer>(saves);
    AddSaveable<WeeklyOfferManager, WeeklyOfferManager::SaveContainer>(saves);
    AddSaveable<PhotoManager, MessageSaveContainer>(saves);
    AddSaveable<TeacherBonusManager, TeacherBonusNewSaveContainer2>(saves);
    AddSaveable<SlotEventsManager, SlotEventsSaveContainer>(saves);
    AddSaveable<VipClubManager, VipClubSaveContainer>(saves);
    AddSaveable<PlayerMetaProgress, PlayerMetaProgressSaveContainer>(saves);
    AddSaveable<QuestSystem, QuestSystemSaveContainer>(saves);
    AddSaveable<HalloweenManager, HalloweenManager::SaveContainer>(saves);
    AddSaveable<TaskManager, TaskManager::SaveContainer>(saves);
    AddSaveable<TrueFalseManager, TrueFalseManager::SaveContainer>(saves);
    AddSaveable<InteractableOffersManager, InteractableOffersManager::SaveContainer>(saves);
    // Unlocked last, when the list is complete: a save made earlier could hold only part of the
    // records.
    saves.LockSaves(false);
}

}  // namespace hollyfen
