#include "game/server/saves/ISaveSystem.h"

#include "platform/SaveFile.h"

namespace hollyfen {

void ISaveSystem::SaveAndWait() {
    SaveFile& file = SaveFile::Current();
    file.WaitForWrites();
    Save(false);
    file.WaitForWrites();
}

}  // namespace hollyfen
