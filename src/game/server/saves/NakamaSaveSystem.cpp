#include "game/server/saves/NakamaSaveSystem.h"

#include <chrono>
#include <optional>

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/TaskUtils.h"
#include "game/server/NakamaServer.h"
#include "game/server/ServerWindows.h"
#include "game/server/saves/ProgressChoice.h"
#include "platform/StoredSettings.h"

namespace hollyfen {
namespace {

/// An upload lags behind the file, so a copy this close in time comes from the same sitting.
constexpr auto SameSittingWindow = 60s;

/// Set from the start of a new game that could not ask the server until the two have been compared.
constexpr const char* BegunUnseenKey = "GameBegunWithoutServerCopy";

bool IsSameSitting(const SaveContainer& local, const SaveContainer& server, const ProgressChoice& progress) {
    // However recent it is, such a copy belongs to the game that was here before.
    if (StoredSettings::Current().GetInt(BegunUnseenKey) != 0 && progress.server.IsAheadOf(progress.local)) {
        return false;
    }
    return progress.server.money &&
           std::chrono::abs((server.saveTime - local.saveTime).ToDuration()) < SameSittingWindow;
}

}  // namespace

NakamaSaveSystem::NakamaSaveSystem(bool allowSave) {
    _local.SetAllowSave(allowSave);
}

SaveResult NakamaSaveSystem::Save(bool ignoreLock) {
    const SaveResult result = _local.Save(ignoreLock);
    if (result == SaveResult::Started) {
        OnLocalSaveComplete();
    }
    return result;
}

void NakamaSaveSystem::OnLocalSaveComplete() {
    auto* server = ManagersHolder::TryGetManager<NakamaServer>();
    if (server == nullptr) {
        Log::Info("NakamaSaveSystem   Server Null!! Cant save game on server !!!");
    } else if (!server->IsConnected()) {
        Log::Info("NakamaSaveSystem   Server Not Connected!! Cant save game on server !!!");
        server->TryReconnect();
    } else if (++_saveCounter > CountIterationToStoreSave) {
        _saveCounter = 0;
        Log::Info("Save game progress on server!!!");
        _serverCopy.Upload(_local.SavedBytes(), _local.GetSaveTime());
    }
}

Task<> NakamaSaveSystem::Load() {
    co_await _local.Load();
    co_await GetRemoteAndCheckWithLocal();
}

Task<bool> NakamaSaveSystem::GetRemoteAndCheckWithLocal() {
    const SaveContainer server = co_await _serverCopy.ReadForComparison();
    const bool isNewGame = GetContainer().containers.empty();
    if (isNewGame) {
        ServerSaveCopy::ForgetOwnUploads();
    }
    const bool takeServer = co_await PrefersServer(server);
    StoredSettings& settings = StoredSettings::Current();
    if (_serverCopy.IsUnread() && isNewGame) {
        settings.SetInt(BegunUnseenKey, 1);
    } else if (!_serverCopy.IsUnread() && settings.GetInt(BegunUnseenKey) != 0) {
        settings.SetInt(BegunUnseenKey, 0);
    }
    if (takeServer) {
        UpdateAllSavebles(server);
    }
    co_return takeServer;
}

Task<bool> NakamaSaveSystem::PrefersServer(SaveContainer server) {
    const SaveContainer& local = GetContainer();
    // With no progress on one side, the other's is taken.
    if (local.containers.empty()) {
        co_return true;
    }
    if (server.containers.empty()) {
        co_return false;
    }
    const auto chosen = std::make_shared<std::optional<SaveSide>>();
    const ProgressChoice choice{SavedProgress::Of(local), SavedProgress::Of(server),
                                [chosen](SaveSide side) { *chosen = side; }};
    // The file has gone on from the copy that this game sent last, however far apart in time a day in the background
    // or a clock set forward puts the two.
    const bool wentOnFromCopy = ServerSaveCopy::IsOwnLastUpload(server) && local.saveTime >= server.saveTime;
    if (wentOnFromCopy || IsSameSitting(local, server, choice) || !CheckSaveData(choice.local, choice.server)) {
        co_return false;
    }
    Log::Info("[NakamaSaveSystem][GetRemoteAndCheckWithLocal]rContainer.saveTime: {}; lContainer.saveTime: {}",
              server.saveTime, local.saveTime);
    co_await ShowWindow(WindowsList::ProgressChoiceWindow, {choice});
    if (!*chosen) {
        // Picking a side for the player would soon write over the other.
        throw Error("The choice between this device's progress and the server's could not be shown");
    }
    co_return *chosen == SaveSide::Server;
}

Task<> NakamaSaveSystem::ChooseProfile(bool withReinit) {
    LockSaves(true);
    const bool changed = co_await GetRemoteAndCheckWithLocal();
    Log::Info("[SaveLog] CheckChangesInProfiles end");
    if (!withReinit || !changed) {
        LockSaves(false);
        co_return;
    }
    Log::Info("[SaveLog] Reload Game!!!!");
    Signals::Fire<RestartGameSignal>();
    Stage::Current().LoadScene("LoadingScreen");
}

Task<> NakamaSaveSystem::DeleteSaveAndQuit() {
    LockSaves(true);
    co_await _serverCopy.Delete();
    try {
        co_await SaveFile::Current().Remove();
    } catch (const Error& error) {
        Log::Error("{}", error.what());
    }
    co_await _local.DeleteSaveAndQuit();
}

}  // namespace hollyfen
