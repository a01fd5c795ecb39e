/*
 * Drives the start as one chain of awaited steps in Run, where a standard exception from a step
 * becomes the failure notice. OnCreated first ends the old run's managers and wires up what the
 * steps need. Consent comes first, then the login with the entrance animation beside it, then
 * configurations and save, then managers and downloads. EnterMain alone allows saving and releases
 * the held store completions, so a start that stops earlier leaves both held back.
 */
#include "game/startup/ui/loading/GameEntry.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/io/Files.h"
#include "core/records/EnumNames.h"
#include "core/text/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/StartupSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/TaskUtils.h"
#include "game/server/ApplicationUpdatesManager.h"
#include "game/server/saves/ISaveSystem.h"
#include "game/startup/StartupWindows.h"
#include "game/startup/ui/loading/LoadingProgress.h"
#include "game/startup/ui/loading/PersistentObjects.h"
#include "platform/Device.h"
#include "platform/StoredSettings.h"
#include "platform/store/Store.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// In seconds. The player waits for it at every start.
constexpr float LongestEntrance = 1.4F;

/// A folder that takes no new files may still let its old ones be read and overwritten. The game would start from it,
/// and never save.
void RequireRoomForSaves() {
    // An empty file is written and removed before anything is loaded; an exception here ends the
    // start in Run's catch, with the failure notice.
    const std::filesystem::path trial = Device::Current().dataFolder / "save.trial";
    Files::Write(trial, "");
    Files::Remove(trial);
}

}  // namespace

HOLLYFEN_COMPONENT(GameEntry);

void GameEntry::Describe(Fields& fields) {
    fields("defaultConfigPath", defaultConfigPath);
    fields("progress", progress);
    fields("animation", animation);
    fields("failureNotice", failureNotice);
    fields("failureReason", failureReason);
    fields("quitButton", quitButton);
}

void GameEntry::OnCreated() {
    // After a restart, nothing of the old run may act on the new one.
    ManagersHolder::EndManagers();
    // Held until EnterMain, so that a purchase completed during the start is not delivered while
    // the managers are still being built.
    Store::Current().HoldCompletions();
    // The new bus must exist before the interface is initialised, since a listener such as
    // LoadingView subscribes to whichever bus is current.
    ManagersHolder::Create<SignalSystem>();

    PersistentObjects& persistent = PersistentObjects::Instance();
    persistent.InitInterface();
    _managers.onServicesNeeded.Add(persistent, &PersistentObjects::InitServices);
    _managers.onNotificationsReady.Add(persistent, &PersistentObjects::InitNotifications);
    _managers.onProgress.Add(*progress, &LoadingProgress::SetLoadProgress);
    quitButton->onClick.Add(*this, [] { Device::Current().quitRequested = true; });
}

Task<> GameEntry::Run() {
    try {
        co_await AwaitPrivacyConsent();
        Device::Current().keepsScreenAwake = true;
        // Not awaited yet: the entrance plays on while GuestLogin does its work, so the two
        // together take only as long as the longer one.
        const Task<> entrance = StartAnimation();
        co_await GuestLogin();
        Log::Info("[GameEntry] Start before await animation emd {} !!!!", entrance.IsDone());
        co_await entrance;
        Log::Info("[GameEntry] Start before await animation emd {} !!!!", true);
        co_await LoadProgress();
        co_await ContinueInitialization();
    } catch (const std::exception& error) {
        Log::Error("[GameEntry] {}", error.what());
        ShowFailure(error.what());
    }
}

Task<> GameEntry::AwaitPrivacyConsent() {
    // A value above zero counts as consent. It is stored only after the player accepts, so a game
    // closed at the window asks again.
    const bool waitWindow = StoredSettings::Current().GetInt(PrivacyPolicyKey) <= 0;
    Log::Info("[GameEntry] Start before _waitWindow : {} !!!!", waitWindow);
    if (waitWindow) {
        const Completion<> accepted;
        GetManager<IWindowManager>().Open(WindowsList::PrivacyPolicyWindow, {[accepted] { accepted.Complete(); }});
        co_await accepted;
        StoredSettings::Current().SetInt(PrivacyPolicyKey, 1);
    }
    Log::Info("[GameEntry] Start after _waitWindow : {} !!!!", false);
}

Task<> GameEntry::StartAnimation() {
    if (!animation) {
        Log::Warning("Null animation");
    } else if (!animation->GetSkeleton()) {
        Log::Warning("Null animation state");
    } else if (const auto start = animation->Data().FindAnimation("start"); !start) {
        Log::Warning("Null result");
    } else {
        // A long entrance is sped up to last 1.4 seconds, and a short one keeps its own pace: 2.8
        // seconds give 2.8 / 1.4 = 2, so twice the speed, while 0.7 seconds give 0.5, which is
        // raised to 1.
        co_await animation->Play("start", std::max(1.0F, start->duration / LongestEntrance));
        animation->SetAnimation(0, "idle", true);
    }
}

Task<> GameEntry::GuestLogin() {
    Log::Info("[GameEntry] Start before _loginType : {} !!!!", EnumName(LoginType::Unknown));
    Signals::Fire<LoadDataStart>();
    Log::Info("[GuestLogin] _loginType = LoginType.Device;!!!!");
    Log::Info("[GameEntry] Start after _loginType : {} !!!!", EnumName(LoginType::Device));
    StoredSettings::Current().SetInt("LoginType", static_cast<int>(LoginType::Device));
    PersistentObjects::Instance().Connector().Start(LoginType::Device);
    Log::Info(" -----==== connectToServer end ====----");
    Signals::Fire<LoadDataEnd>();
    progress->SetLoadProgress(21);

    Log::Info("[GameEntry] Start before await server connect !!!!");
    co_await AwaitServer();
    Log::Info("[GameEntry] Start after await server connect !!!!");
}

Task<> GameEntry::AwaitServer() {
    const ServerConnector& connector = PersistentObjects::Instance().Connector();
    // Running out of time is no error: GuestLogin returns either way, and the start goes on
    // without a connection.
    while (_delayLoadCounter <= DelayLoadTime && !connector.IsConnected()) {
        _delayLoadCounter += DeltaTime();
        co_await NextFrame();
    }
}

Task<> GameEntry::LoadProgress() {
    RequireRoomForSaves();
    co_await ManagersHolder::Create<ConfigManager>(Device::Current().dataFolder, defaultConfigPath).Init();
    co_await _managers.LoadSave();
    progress->SetLoadProgress(22);
    GetManager<DataStorage>().PutData(IsDebugBuildKey, Device::Current().isDebugBuild);
    Signals::Fire<SaveLoadedSignal>();
}

Task<> GameEntry::ContinueInitialization() {
    progress->SetLoadProgress(25);
    _managers.CreateFirstManagers();
    // The downloads ask the LocationsProgress manager, if there is one, how far the player has
    // come, so they wait for the save and the first managers.
    co_await progress->DownloadingBundles();
    _managers.CreateRemainingManagers();
    _managers.ClearAllAndAddSaveables();
    // After a download the bar ignores this and the 98 below; without one it moves on from 25.
    progress->SetLoadProgress(96);
    if (co_await ApplicationUpdatesManager::CheckForUpdate()) {
        // Leaving here skips EnterMain, so the game stays in the loading scene with saving not yet
        // allowed, and Run ends without a failure notice.
        GetManager<IWindowManager>().Open(WindowsList::UpdateRequiredWindow);
        co_return;
    }
    progress->SetLoadProgress(98);
    co_await _managers.TryGetWalletFromServer();
    EnterMain();
}

void GameEntry::EnterMain() {
    GetManager<TavelWallet>().walletUpdated = true;
    // Saving is allowed before the held purchases are let go, so that what they grant can be saved
    // at once.
    GetManager<ISaveSystem>().SetAllowSave(true);
    Store::Current().ReleaseCompletions();
    Stage::Current().LoadScene("Main");
}

void GameEntry::ShowFailure(const std::string& reason) const {
    // With a manager missing, the error itself is only a consequence.
    const std::vector<std::string>& missing = _managers.MissingConfigs();
    failureReason->SetText(missing.empty() ? reason : Translate("Startup/MissingConfigs", Join(missing, ", ")));
    failureNotice->SetActive(true);
}

}  // namespace hollyfen
