/*
 * Stores the mask before firing the signal, so a listener that asks for the current layer gets the
 * new one.
 */
#include "game/common/InputBlocker.h"

#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(InputBlocker);

void InputBlocker::SetMask(LayerMask mask) {
    _currentLayer = mask;
    Signals::Fire(SetRayCastSignal{mask});
}

}  // namespace hollyfen
