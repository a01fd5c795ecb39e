#include "game/startup/ManagerConstruction.h"

#include "core/Log.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/collection/daily/DailyBonusManager.h"
#include "game/collection/mail/MessageManager.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/quest/TournamentQuest.h"
#include "game/competition/raid/RaidRewardsProvider.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/HalloweenManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "game/framework/DataStorage.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PhotoManager.h"
#include "game/locations/PricesProvider.h"
#include "game/locations/dialogs/DialogsRewardController.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "game/minigames/dice/DiceGameConfig.h"
#include "game/minigames/dice/DicePurchases.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "game/minigames/true_false/TrueOrFalseEventManager.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/secretroom/teachersday/TeachersDayManager.h"
#include "game/server/NakamaServer.h"
#include "game/server/TimeProvider.h"
#include "game/server/ads/VideoAd.h"
#include "game/server/ads/VideoAdCooldownManager.h"
#include "game/server/analytics/AnalyticsManager.h"
#include "game/server/analytics/SignalAnalytics.h"
#include "game/server/notifications/AndroidNotificationSystem.h"
#include "game/server/notifications/NotificationsManager.h"
#include "game/server/saves/NakamaSaveSystem.h"
#include "game/shop/AutumnPackManager.h"
#include "game/shop/InappShopConfig.h"
#include "game/shop/InteractableOffersManager.h"
#include "game/shop/PlayerMetaProgress.h"
#include "game/shop/TempPacksManager.h"
#include "game/shop/WeeklyOfferManager.h"
#include "game/slot/CoinOffer.h"
#include "game/slot/CoinPackFallback.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/SlotAnimationManager.h"
#include "game/slot/SlotRewardsProvider.h"
#include "game/slot/SpinResultProvider.h"
#include "game/slot/TavelWallet.h"
#include "game/startup/CheckConnectionManager.h"
#include "game/tutorial/TutorialController.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

template <class T>
std::optional<T> Optional(std::string_view configName, ClassTags tags = ClassTags::Ignore) {
    return GetManager<ConfigManager>().TryGetConfig<T>(configName, tags);
}

/// A configuration without which a manager is not built.
template <class T>
struct Needed {
    std::optional<T> config;
};

template <class T>
std::shared_ptr<T> Saved() {
    return GetManager<ISaveSystem>().TryGetSave<T>();
}

template <class T>
constexpr bool IsRequired = false;
template <class T>
constexpr bool IsRequired<Needed<T>> = true;

/// Builds a manager and registers it under `Key`, unless a required configuration is missing: that logs "Unable to
/// find <what>!", or nothing when `what` is empty.
template <class Manager, class Key = Manager, class... Args>
void Build(std::string_view what, Args... args) {
    const auto present = []<class T>(const T& argument) {
        if constexpr (IsRequired<T>) {
            return argument.config.has_value();
        }
        return true;
    };
    const auto unwrap = []<class T>(T& argument) {
        if constexpr (IsRequired<T>) {
            return std::move(*argument.config);
        } else {
            return std::move(argument);
        }
    };
    if ((present(args) && ...)) {
        ManagersHolder::AddManager<Key>(std::make_shared<Manager>(unwrap(args)...));
    } else if (!what.empty()) {
        Log::Error("Unable to find {}!", what);
    }
}

/// For a manager that is built whatever happens.
template <class Manager, class... Args>
Manager& Create(Args... args) {
    return ManagersHolder::Create<Manager>(std::move(args)...);
}

/// Null when it was not built.
template <class Manager>
Manager* Built() {
    return ManagersHolder::TryGetManager<Manager>(GetManagerFilter::SpecificType);
}

/// A manager that was not built keeps its place in the save, and its record.
template <class Manager, class Container = Manager>
void AddSaveable(ISaveSystem& saves) {
    if (Manager* manager = Built<Manager>()) {
        saves.AddSaveable(*manager);
    } else {
        saves.CarryUnchanged(Saved<Container>());
    }
}

template <class... Managers>
void RequireBuilt() {
    if (!(ManagersHolder::TryGetManager<Managers>() && ...)) {
        throw Error("The main screen cannot be played without the missing configurations");
    }
}

const std::string& RewardedAdUnit() {
    const BuildSettings& settings = BuildSettings::Current();
    return Device::Current().platform == DevicePlatform::IPhone ? settings.iosAdUnit : settings.androidAdUnit;
}

}  // namespace

template <class T>
auto ManagerConstruction::Required(std::string_view configName, auto... tags) {
    Needed<T> needed{Optional<T>(configName, tags...)};
    if (!needed.config) {
        _missingConfigs.emplace_back(configName);
    }
    return needed;
}

Task<> ManagerConstruction::LoadSave() {
    ISaveSystem& saves = ManagersHolder::AddManager<ISaveSystem>(std::make_shared<NakamaSaveSystem>(false));
    co_await saves.Load();
    Log::Info("[GameEntry] LoadSave() Loading Save Complete! ");

    const auto wallet = Saved<TavelWallet>();
    ManagersHolder::AddManager(wallet ? wallet : TavelWallet::ForNewPlayer());
    const auto storage = Saved<DataStorage>();
    ManagersHolder::AddManager(storage ? storage : std::make_shared<DataStorage>());
}

void ManagerConstruction::CreateFirstManagers() {
    DataStorage& storage = GetManager<DataStorage>();
    onProgress.Raise(29);
    _analyticsManager = std::make_shared<AnalyticsManager>();
    auto& ledger = Create<PlayerMetaProgress>(Saved<PlayerMetaProgressSaveContainer>());
    ledger.SetPlayerSessionCount(ledger.PlayerSessionCount() + 1);
    onProgress.Raise(32);
    onServicesNeeded.Raise();
    onProgress.Raise(38);
    ManagersHolder::AddManager<ITimeProvider>(std::make_shared<TimeProvider>());
    Build<SpinResultProvider, ISpinProvider>("slot weights config", Required<SpinResultWeights>("SpinWeights"));
    onProgress.Raise(40);
    Build<BonusSpinResultProvider, IBonusSpinProvider>("bonus slot weights config",
                                                       Required<BonusSpinResultWeights>("BonusSpinWeights"));
    Build<QuestSystem>("Quest system config", Required<QuestsConfig>("QuestsConfig"),
                       Saved<QuestSystemSaveContainer>());
    Build<SlotRewardsProvider, ISlotRewardProvider>("rewards config", Required<SlotRewards>("SlotRewards"));
    onProgress.Raise(50);
    const auto collection = Required<CollectionConfig>("collectionConfig");
    Build<CardCollectionManager>("", collection, Saved<CollectionSaveContainer>());
    Build<ChestRewardManager>("", Required<ChestConfig>("chestConfig"), collection);
    Build<DialogsRewardController>("dialogsRewards config", Required<DialogsRewardConfig>("DialogsRewards"));
    Build<PricesProvider>("purchases config", Required<LocationPricesConfig>("LocationPrices"));
    onProgress.Raise(60);
    Build<LocationPurchasesManager>("Stages config", Required<LocationsPurchasesConfig>("Stages"),
                                    storage.TryGetShared<LocationsPurchasesData>(LocationsPurchasesData::StorageKey));
    Build<TempPacksManager>("temp packs config", Required<TempPackConfigs>("TempPacks", ClassTags::Honour),
                            Saved<TempPacksSaveContainer>());
    Build<LocationsController>("LocationsGirls config", Required<LocationsGirlsConfig>("LocationsGirls"),
                               Required<GirlClothesList>("DressingItems"), Weak(storage), true);
    Build<VipClubManager>("VipClub config", Required<VipClubConfig>("VipClubConfig"));
    onProgress.Raise(70);
    Build<EnergyManager>("energy config", Required<EnergyConfig>("EnergyConfig"));
    Build<RaidRewardsProvider>("raid reward config", Required<RaidRewardConfig>("RaidRewardConfig"));
    Build<CardGameRewardsProvider>("raid card game config",
                                   Required<CardGameConfig>("CardGameConfig", ClassTags::Honour));
    Build<DailyBonusManager>("DailyBonus config", Required<DailyBonusConfig>("DailyBonus"));
    onProgress.Raise(80);
    Create<VideoAd>().Init(BuildSettings::Current().adSdkKey, RewardedAdUnit());
    Create<CheckConnectionManager>();
    const auto* locations = Built<LocationsController>();
    _analyticsManager->AddPhoneBackEnds(locations != nullptr ? locations->MaxLocationIndex() : 0);
}

void ManagerConstruction::CreateRemainingManagers() {
    ManagersHolder::Create<SignalAnalytics>(ManagersHolder::AddManager(std::move(_analyticsManager)));
    Create<TutorialController>();
    Create<PhotoManager>(Optional<PhotoConfig>("PhotoConfig").value_or(PhotoConfig()), Saved<MessageSaveContainer>());
    Create<WeeklyOfferManager>(Saved<WeeklyOfferManager::SaveContainer>());
    Build<CoinPackFallback>("", Required<OutOfMoneyConfig>("OutOfMoneyConfig"),
                            Required<InappShopConfig>("InappShopConfig"));
    Build<DicePurchases>("", Required<DiceGameConfig>("DiceGameConfig"));
    Create<SlotAnimationManager>();
    Create<SmartTagManager>();
    onProgress.Raise(85);
    Create<NotificationsManager>(std::make_unique<AndroidNotificationSystem>(
        "holly_fen", "Tavel Channel", "Tavel notifications", "icon_0", "icon_1"));
    onNotificationsReady.Raise();
    Create<SecretRoomManager>();
    Build<TeacherBonusManager>("TeacherBonus config", Saved<TeacherBonusNewSaveContainer2>(),
                               Required<TeacherBonusConfigs>("TeacherBonusConfig", ClassTags::Honour));
    Build<CandyTaleEventManager>("candy tale event config", Required<CandyTaleEventConfig>("CandyTaleEventConfig"));
    Build<SlotEventsManager>("SlotEvent configs", Required<SlotEventConfigs>("SlotEventConfigs"));
    onProgress.Raise(89);
    Create<TournamentManager>(Optional<TournamentConfig>("TournamentConfig"));
    Create<VideoAdCooldownManager>();
    Create<SummerQuestManager>();
    Build<TournamentQuest>("TournamentQuestConfig", Required<TournamentQuestConfig>("TournamentQuestConfig"));
    Create<MessageManager>(Optional<MessageConfig>("MessageConfig")).GetMessages();
    onProgress.Raise(94);
    Build<HackAttackManager>("HackAttack config", Required<HackAttackConfig>("HackAttackConfig"));
    Create<AutumnPackManager>();
    Create<HalloweenManager>(Saved<HalloweenManager::SaveContainer>(),
                             Optional<HalloweenEventConfig>("HalloweenConfig"));
    Create<TaskManager>(Optional<TaskConfig>("TaskConfig"), Saved<TaskManager::SaveContainer>());
    Create<TeachersDayManager>();
    Build<TrueOrFalseEventManager>("true or false event config",
                                   Required<TrueOrFalseEventConfig>("TrueOrFalseEventConfig"));
    Create<TrueFalseManager>(Optional<TrueFalseConfig>("TrueFalseConfig").value_or(TrueFalseConfig()),
                             Saved<TrueFalseManager::SaveContainer>());
    Create<InteractableOffersManager>(Saved<InteractableOffersManager::SaveContainer>(),
                                      Optional<InteractableOffersConfig>("InteractableOffersConfig"));

    // Without one of these, spins would take energy and pay nothing, or coins would buy nothing.
    RequireBuilt<ISpinProvider, ISlotRewardProvider, EnergyManager, SlotEventsManager, PricesProvider,
                 LocationPurchasesManager, DailyBonusManager>();
}

void ManagerConstruction::ClearAllAndAddSaveables() {
    ISaveSystem& saves = GetManager<ISaveSystem>();
    saves.RemoveAllSaveables();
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
    saves.LockSaves(false);
}

Task<> ManagerConstruction::TryGetWalletFromServer() {
    DataStorage& storage = GetManager<DataStorage>();
    bool setDefault = storage.TryGetData(WalletOnServerKey, false);
    if (setDefault && Built<NakamaServer>() != nullptr) {
        const Completion<bool> loaded;
        GetManager<TavelWallet>().LoadWallet([loaded](bool succeeded) { loaded.Complete(succeeded); });
        setDefault = !co_await loaded;
    }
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
            GetManager<TavelWallet>().InitDefaultData(energy->MaxEnergy());
        }
    }
    OwedRewards::PayLeftovers();
    onProgress.Raise(100);
}

}  // namespace hollyfen
