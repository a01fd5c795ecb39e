#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/server/saves/ISaveSystem.h"
#include "platform/SaveFile.h"

namespace hollyfen {

/// Keeps the save in one file on the device.
class LocalSaveSystem final : public ISaveSystem {
public:
    bool AllowSave() const override { return _allowSave; }
    void SetAllowSave(bool allow) override { _allowSave = allow; }
    void LockSaves(bool locked) override { _locked = locked; }

    SaveResult Save(bool ignoreLock) override;
    Task<> Load() override;

    const SaveContainer& GetContainer() const override { return _saveContainer; }
    void UpdateAllSavebles(SaveContainer container) override { _saveContainer = std::move(container); }
    DateTime GetSaveTime() const { return _saveContainer.saveTime; }
    /// The last save as it was made. The container itself goes on changing, since it holds live managers.
    const SaveFile::Bytes& SavedBytes() const { return _savedBytes; }

    void AddSaveable(ISaveable& saveable) override { _saveables.push_back({&saveable, nullptr}); }
    void RemoveSaveable(const ISaveable& saveable) override;
    void RemoveAllSaveables() override { _saveables.clear(); }
    void CarryUnchanged(std::shared_ptr<Record> record) override;

    /// Leaves the file as it is.
    Task<> DeleteSaveAndQuit() override;

private:
    /// Holds one or the other.
    struct Source {
        ISaveable* saveable;
        std::shared_ptr<Record> carried;
    };

    SaveContainer Collect() const;
    Task<bool> TryReadFile();

    std::vector<Source> _saveables;
    SaveContainer _saveContainer;
    SaveFile::Bytes _savedBytes;
    bool _allowSave = true;
    bool _locked = false;
    bool _waitNoted = false;
};

}  // namespace hollyfen
