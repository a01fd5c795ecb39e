/*
 * Restarts the game in a fixed order, save, signal, scene, and goes ahead without the save when no
 * save system exists.
 */
#include "game/startup/Restart.h"

#include "engine/scene/Stage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/server/saves/ISaveSystem.h"

namespace hollyfen {

void RestartGame() {
    if (auto* saves = ManagersHolder::TryGetManager<ISaveSystem>()) {
        saves->SaveAndWait();
    }
    Signals::Fire<RestartGameSignal>();
    Stage::Current().LoadScene("LoadingScreen");
}

}  // namespace hollyfen
