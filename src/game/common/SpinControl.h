#pragma once

#include "core/math/BigInteger.h"

namespace hollyfen {

/// The rule of the spin button: a press spins, holding it turns on auto-spin until the next tap, and a feature pauses
/// auto-spin while it plays. `SpinButton` shows it and runs the hold's timer. Each question is apart from the change
/// that follows it.
class SpinControl {
public:
    enum class PressOutcome {
        /// The button is blocked, and the press is not even counted toward a hold.
        Ignored,
        /// A spin is under way: the press starts none, but counts toward the hold.
        Held,
        /// The press starts a spin.
        Spins,
    };

    PressOutcome OnPress() const;
    /// After a press that spins.
    void Press();
    void Release() { _pressed = false; }

    /// Whether the hold turns auto-spin on at its end, given the energy left.
    static bool StartsAutoSpin(const BigInteger& energy) { return energy > 0; }
    void StartAutoSpin() { _autoSpin = true; }
    /// Answers whether auto-spin was on.
    bool StopAutoSpin();

    /// Only while auto-spin is on; answers whether it was.
    bool SetPaused(bool paused);

    /// Whether the machine, idle again after a spin, starts the next one: auto-spin that no feature holds, or a press
    /// still held on a spin that started no feature.
    bool SpinsAgain(bool featureStarted) const { return (_autoSpin && !_paused) || (!featureStarted && _pressed); }

    bool AutoSpin() const { return _autoSpin; }
    bool IsPaused() const { return _paused; }
    bool IsPressed() const { return _pressed; }
    bool IsBlocked() const { return _blocked; }
    void SetBlocked(bool blocked) { _blocked = blocked; }
    bool IsSpinBlocked() const { return _spinBlocked; }
    void SetSpinBlocked(bool blocked) { _spinBlocked = blocked; }

private:
    bool _autoSpin = false;
    bool _paused = false;
    bool _pressed = false;
    bool _blocked = false;
    bool _spinBlocked = false;
};

}  // namespace hollyfen
