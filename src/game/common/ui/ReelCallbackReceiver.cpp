/*
 * Registers SpinEnded by name, so that an animation can call it and reach onSpinEnded.
 */
#include "game/common/ui/ReelCallbackReceiver.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ReelCallbackReceiver);

void ReelCallbackReceiver::Describe(Fields& fields) {
    fields.Method("SpinEnded", *this, &ReelCallbackReceiver::SpinEnded);
}

}  // namespace hollyfen
