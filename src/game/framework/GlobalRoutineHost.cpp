/*
 * Subscribes the one shared host to the restart signal, whose handler stops all the tasks it owns.
 */
#include "game/framework/GlobalRoutineHost.h"

#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {

GlobalRoutineHost& GlobalRoutineHost::Instance() {
    static GlobalRoutineHost instance;
    return instance;
}

void GlobalRoutineHost::Init() {
    Signals::Subscribe<RestartGameSignal>(*this, &GlobalRoutineHost::OnGameRestart);
}

}  // namespace hollyfen
