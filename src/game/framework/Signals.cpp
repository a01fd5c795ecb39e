/*
 * Looks the bus up through one reference that all calls share.
 */
#include "game/framework/Signals.h"

#include "game/framework/GameManagerReference.h"

namespace hollyfen {

ISignalSystem* Signals::Bus() {
    static const GameManagerReference<ISignalSystem> bus;
    return bus.Value();
}

}  // namespace hollyfen
