/*
 * Saves and blocks until done, first waiting out a write already under way, because Save would
 * answer Busy to it.
 */
#include "game/server/saves/ISaveSystem.h"

#include "platform/SaveFile.h"

namespace hollyfen {

bool ISaveSystem::SaveAndWait() {
    SaveFile& file = SaveFile::Current();
    file.WaitForWrites();
    const bool started = Save(false) == SaveResult::Started;
    return file.WaitForWrites() && started;
}

bool SaveBeforeConfirming() {
    ISaveSystem* saves = ManagersHolder::TryGetManager<ISaveSystem>();
    return saves == nullptr || saves->SaveAndWait();
}

}  // namespace hollyfen
