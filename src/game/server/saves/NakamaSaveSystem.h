#pragma once

#include <memory>
#include <utility>

#include "game/server/saves/ISaveSystem.h"
#include "game/server/saves/LocalSaveSystem.h"
#include "game/server/saves/ServerSaveCopy.h"

namespace hollyfen {

/// The game's save system: the local file, plus a copy on the game server. When the two differ in progress at the
/// start, the player chooses between them.
class NakamaSaveSystem final : public ISaveSystem {
public:
    /// This many connected saves pass between two uploads.
    static constexpr int CountIterationToStoreSave = 6;

    explicit NakamaSaveSystem(bool allowSave);

    bool AllowSave() const override { return _local.AllowSave(); }
    void SetAllowSave(bool allow) override { _local.SetAllowSave(allow); }
    void LockSaves(bool locked) override { _local.LockSaves(locked); }

    SaveResult Save(bool ignoreLock) override;
    Task<> Load() override;

    const SaveContainer& GetContainer() const override { return _local.GetContainer(); }
    void UpdateAllSavebles(SaveContainer container) override { _local.UpdateAllSavebles(std::move(container)); }

    void AddSaveable(ISaveable& saveable) override { _local.AddSaveable(saveable); }
    void RemoveSaveable(const ISaveable& saveable) override { _local.RemoveSaveable(saveable); }
    void RemoveAllSaveables() override { _local.RemoveAllSaveables(); }
    void CarryUnchanged(std::shared_ptr<Record> record) override { _local.CarryUnchanged(std::move(record)); }

    /// Deletes the server copy and then the file.
    Task<> DeleteSaveAndQuit() override;

    /// Compares with the server again, after the account has changed. With `withReinit`, taking the server's progress
    /// restarts the game.
    Task<> ChooseProfile(bool withReinit);

private:
    void OnLocalSaveComplete();
    /// True when the server's container has become the current one.
    Task<bool> GetRemoteAndCheckWithLocal();
    Task<bool> PrefersServer(SaveContainer server);

    LocalSaveSystem _local;
    ServerSaveCopy _serverCopy;
    int _saveCounter = 0;
};

}  // namespace hollyfen
