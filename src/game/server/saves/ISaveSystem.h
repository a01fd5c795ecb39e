#pragma once

#include <memory>

#include "core/async/Task.h"
#include "game/framework/ISaveable.h"
#include "game/framework/ManagersHolder.h"
#include "game/server/saves/SaveContainer.h"

namespace hollyfen {

enum class SaveResult {
    /// The new container is current, and its write has begun.
    Started,
    /// Only a write that is still running stood in the way, so the request is worth repeating.
    Busy,
    /// Saves are locked or not allowed, or there is nothing to save.
    Refused,
};

/// Keeps the player's progress between runs. The save manager decides when: features fire `SaveGameSignal`.
class ISaveSystem : public virtual IGameManager {
public:
    virtual bool AllowSave() const = 0;
    virtual void SetAllowSave(bool allow) = 0;
    /// A locked system saves only when told to ignore the lock.
    virtual void LockSaves(bool locked) = 0;

    /// Takes the saveables' state now and writes it in the background.
    virtual SaveResult Save(bool ignoreLock) = 0;
    /// Saves and blocks until the file is on disk, for when no further frame may come (pause, quit and restart) and
    /// before something is confirmed that the save must hold. False when no save was made or its write failed.
    bool SaveAndWait();

    /// Finishes once the container to play from is the current one, which may take a choice by the player. A missing
    /// or unreadable save gives an empty container; it fails only when going on could lose progress.
    virtual Task<> Load() = 0;

    /// The one loaded, or the one saved last.
    virtual const SaveContainer& GetContainer() const = 0;
    virtual void UpdateAllSavebles(SaveContainer container) = 0;

    template <class T>
    std::shared_ptr<T> TryGetSave(bool children = false) const {
        return GetContainer().Find<T>(children);
    }

    /// The saveable must stay until it is removed or this system's life ends, as the registered managers do.
    virtual void AddSaveable(ISaveable& saveable) = 0;
    virtual void RemoveSaveable(const ISaveable& saveable) = 0;
    virtual void RemoveAllSaveables() = 0;
    /// Takes the place of a manager that could not be built, so that its loaded record, if any, survives every save.
    virtual void CarryUnchanged(std::shared_ptr<Record> record) = 0;

    virtual Task<> DeleteSaveAndQuit() = 0;
};

/// Saves the game at once and waits for the file, before something is confirmed to a store or a server that the save
/// must hold. False when the save did not reach the disk; true where no save system runs, as in a feature's own tests.
bool SaveBeforeConfirming();

}  // namespace hollyfen
