/*
 * Holds the spin button's flags and decides from them what a press does; starting the spin and
 * timing the hold are left to the caller.
 */
#include "game/common/SpinControl.h"

namespace hollyfen {

SpinControl::PressOutcome SpinControl::OnPress() const {
    if (_blocked) {
        return PressOutcome::Ignored;
    }
    return _spinBlocked ? PressOutcome::Held : PressOutcome::Spins;
}

void SpinControl::Press() {
    _pressed = true;
    // Stopping auto-spin leaves a pause set and starting it does not clear one, so a leftover
    // pause would hold the next auto-spin.
    _paused = false;
}

bool SpinControl::StopAutoSpin() {
    if (!_autoSpin) {
        return false;
    }
    _autoSpin = false;
    return true;
}

bool SpinControl::SetPaused(bool paused) {
    if (!_autoSpin) {
        return false;
    }
    _paused = paused;
    return true;
}

}  // namespace hollyfen
