#pragma once

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "game/common/IAutoSpin.h"
#include "game/common/SpinControl.h"

namespace hollyfen {

/// The spin button. A press raises `onButtonClicked`; holding it turns on auto-spin, which lasts until the next tap.
/// `SpinControl` holds the rule, and the button shows it.
class SpinButton final : public Component, public IPointerHandler, public IAutoSpin {
public:
    static constexpr Seconds AutoSpinDelay = 1s;

    void Describe(Fields& fields) override;

    const SpinControl& Control() const { return _control; }

    bool AutoSpin() const override { return _control.AutoSpin(); }
    /// Auto-spin waits for a feature to end.
    bool IsPaused() const { return _control.IsPaused(); }
    bool IsPressed() const { return _control.IsPressed(); }
    /// Presses are ignored altogether.
    bool IsBlocked() const { return _control.IsBlocked(); }
    void SetBlocked(bool blocked) { _control.SetBlocked(blocked); }
    /// A spin is under way: a press starts none, but still counts toward the hold.
    bool IsSpinBlocked() const { return _control.IsSpinBlocked(); }
    void SetSpinBlocked(bool blocked) { _control.SetSpinBlocked(blocked); }

    void StopAutoSpin();
    /// While auto-spin is on, both also raise `onButtonClicked`; otherwise they do nothing.
    void PauseAutoSpin() { SetPaused(true); }
    void ResumeAutoSpin() { SetPaused(false); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> onButtonClicked;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    Task<> CountDownToAutoSpin();
    void SetPaused(bool paused);
    void AnimateButton(bool half);
    Task<> RiseAfterPress();
    void ShowStopFace(bool shown) const;

    /// The normal face, which is the part that moves, and the face of auto-spin.
    Ref<Node> imageActive;
    Ref<Node> imageStop;
    Vec2 buttonStartPos;
    Vec2 buttonHalfPos;
    Vec2 buttonEndPos;
    AudioClip pressAudio;
    /// Only the main machine's button is published in the registry.
    bool isMainButton = false;

    SpinControl _control;
    Task<> _autoSpinCountdown;
    Task<> _rise;
    Tween _motion;
};

}  // namespace hollyfen
