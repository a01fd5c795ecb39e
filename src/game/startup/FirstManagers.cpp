/*
 * Creates the managers that must exist before the locations' bundles are fetched, raising the
 * loading bar from 29 to 80 on the way. Required reads a configuration and records its name if it
 * is missing, and Build then skips the manager that needed it, so one gap does not hide the next.
 * The end of the function throws if the locations or the VIP club could not be built. Gaps in the
 * spin, reward, energy, price, purchase and daily bonus managers get through here and are caught
 * at the end of CreateRemainingManagers.
 */
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/collection/daily/DailyBonusManager.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/competition/raid/RaidRewardsProvider.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/framework/DataStorage.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PricesProvider.h"
#include "game/locations/dialogs/DialogsRewardController.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "game/server/CheckConnectionManager.h"
#include "game/server/TimeProvider.h"
#include "game/server/ads/VideoAd.h"
#include "game/server/analytics/AnalyticsManager.h"
#include "game/shop/PlayerMetaProgress.h"
#include "game/shop/TempPacksManager.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/SlotRewardsProvider.h"
#include "game/slot/SpinResultProvider.h"
#include "game/startup/ManagerBuilding.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

namespace hollyfen {

using namespace building;

namespace {

// Any platform other than the iPhone gets the Android unit. The reference points into the current
// build settings, so nothing is copied.
const std::string& RewardedAdUnit() {
    const BuildSettings& settings = BuildSettings::Current();
    return Device::Current().platform == DevicePlatform::IPhone ? settings.iosAdUnit : settings.androidAdUnit;
}

}  // namespace

// LoadSave must have finished, since the data storage and the save system are looked up here and
// in Saved.
void ManagerConstruction::CreateFirstManagers() {
    DataStorage& storage = GetManager<DataStorage>();
    onProgress.Raise(29);
    // Held in a member for now. CreateRemainingManagers moves it into the holder, so it cannot be
    // found there during this stage.
    _analyticsManager = std::make_shared<AnalyticsManager>();
    auto& ledger = Create<PlayerMetaProgress>(Saved<PlayerMetaProgressSaveContainer>());
    // Counts this start: a saved count of 4 becomes 5. It belongs in a step that runs once per
    // start-up.
    ledger.SetPlayerSessionCount(ledger.PlayerSessionCount() + 1);
    onProgress.Raise(32);
    onServicesNeeded.Raise();
    onProgress.Raise(38);
    ManagersHolder::AddManager<ITimeProvider>(std::make_shared<TimeProvider>());
    // Registered under the interface, so lookups have to ask for ISpinProvider. RequireBuilt in
    // the later stage does so.
    Build<SpinResultProvider, ISpinProvider>("slot weights config", Required<SpinResultWeights>("SpinWeights"));
    onProgress.Raise(40);
    Build<BonusSpinResultProvider, IBonusSpinProvider>("bonus slot weights config",
                                                       Required<BonusSpinResultWeights>("BonusSpinWeights"));
    Build<QuestSystem>("Quest system config", Required<QuestsConfig>("QuestsConfig"),
                       Saved<QuestSystemSaveContainer>());
    Build<SlotRewardsProvider, ISlotRewardProvider>("rewards config", Required<SlotRewards>("SlotRewards"));
    onProgress.Raise(50);
    // Read once and copied to both managers below, so that a missing file is recorded once and not
    // twice. Their empty descriptions mean that nothing is logged, though the name still reaches
    // the list of missing configurations.
    const auto collection = Required<CollectionConfig>("collectionConfig");
    Build<CardCollectionManager>("", collection, Saved<CollectionSaveContainer>());
    Build<ChestRewardManager>("", Required<ChestConfig>("chestConfig"), collection);
    Build<DialogsRewardController>("dialogsRewards config", Required<DialogsRewardConfig>("DialogsRewards"));
    Build<PricesProvider>("purchases config", Required<LocationPricesConfig>("LocationPrices"));
    onProgress.Raise(60);
    // Only arguments made by Required can stop a build. The stored purchases are passed on as they
    // are found.
    Build<LocationPurchasesManager>("Stages config", Required<LocationsPurchasesConfig>("Stages"),
                                    storage.TryGetShared<LocationsPurchasesData>(LocationsPurchasesData::StorageKey));
    Build<TempPacksManager>("temp packs config", Required<TempPackConfigs>("TempPacks", ClassTags::Honour),
                            Saved<TempPacksSaveContainer>());
    // Both files are looked up before Build decides, so if both are missing both names are
    // recorded.
    Build<LocationsController>("LocationsGirls config", Required<LocationsGirlsConfig>("LocationsGirls"),
                               Required<GirlClothesList>("DressingItems"), Weak(storage), true);
    // Built without its saved record, which InitManagers hands over later through Init.
    Build<VipClubManager>("VipClub config", Required<VipClubConfig>("VipClubConfig"));
    onProgress.Raise(70);
    // Only constructed here. Initialize follows in InitManagers, after the wallet has been fetched
    // from the server where that is needed.
    Build<EnergyManager>("energy config", Required<EnergyConfig>("EnergyConfig"));
    Build<RaidRewardsProvider>("raid reward config", Required<RaidRewardConfig>("RaidRewardConfig"));
    Build<CardGameRewardsProvider>("raid card game config",
                                   Required<CardGameConfig>("CardGameConfig", ClassTags::Honour));
    Build<DailyBonusManager>("DailyBonus config", Required<DailyBonusConfig>("DailyBonus"));
    onProgress.Raise(80);
    Create<VideoAd>().Init(BuildSettings::Current().adSdkKey, RewardedAdUnit());
    Create<CheckConnectionManager>();
    const auto* locations = Built<LocationsController>();
    // The pointer is null when a configuration was missing, and index 0 stands in. This runs
    // before the check below, so the back ends are attached even when that check stops the
    // start-up.
    _analyticsManager->AddBackEnds(locations != nullptr ? locations->MaxLocationIndex() : 0);
    // The locations' bundles, which come next, are chosen by the locations reached, and the club's points are kept
    // by the wallet's next steps.
    RequireBuilt<LocationsController, VipClubManager>();
}

}  // namespace hollyfen
