/*
 * Turns pointer presses into spins and auto-spin, with `_control` deciding and the button
 * animating. Each accepted press starts a one-second countdown; a release within it cancels the
 * countdown and ends any auto-spin, while a longer hold lets it switch auto-spin on. Starting and
 * stopping auto-spin also lock and unlock the main UI by signal, so the two must stay paired.
 */
#include "game/common/ui/SpinButton.h"

#include "core/async/Wait.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

constexpr Seconds PressTime = 0.3s;
constexpr Seconds HalfPressTime = 0.15s;

}  // namespace

HOLLYFEN_COMPONENT(SpinButton);

void SpinButton::Describe(Fields& fields) {
    fields("imageActive", imageActive);
    fields("imageStop", imageStop);
    fields("buttonStartPos", buttonStartPos);
    fields("buttonHalfPos", buttonHalfPos);
    fields("buttonEndPos", buttonEndPos);
    fields("pressAudio", pressAudio);
    fields("isMainButton", isMainButton);
    fields("onButtonClicked", onButtonClicked);
}

void SpinButton::OnCreated() {
    ShowStopFace(false);
    Signals::Subscribe<StopAutoSpinSignal>(*this, &SpinButton::StopAutoSpin);
    if (isMainButton) {
        ManagersHolder::AddManager(*this);
    }
}

void SpinButton::OnDestroyed() {
    // A machine closed in the middle of its auto-spin must not leave the main screen's menu and wallet locked.
    if (_control.AutoSpin()) {
        Signals::Fire(BlockMainUISignal{false});
    }
}

void SpinButton::OnPointerDown(const PointerEvent& /*event*/) {
    const SpinControl::PressOutcome outcome = _control.OnPress();
    if (outcome == SpinControl::PressOutcome::Ignored) {
        return;
    }
    _autoSpinCountdown.Cancel();
    _autoSpinCountdown = CountDownToAutoSpin();
    // No spin starts here, but the countdown above is already running. The half dip is skipped in
    // auto-spin, when the moving face is hidden.
    if (outcome == SpinControl::PressOutcome::Held) {
        if (!_control.AutoSpin()) {
            AnimateButton(true);
        }
        return;
    }
    _control.Press();
    AudioCommands::Play(pressAudio);
    onButtonClicked.Raise();
    ShowStopFace(false);
    AnimateButton(false);
}

void SpinButton::OnPointerUp(const PointerEvent& /*event*/) {
    _control.Release();
    // A release after 0.4s finds the countdown running and stops auto-spin; one after 1.2s finds
    // it finished and leaves auto-spin on.
    if (_autoSpinCountdown.IsRunning()) {
        StopAutoSpin();
    }
    _rise.Cancel();
    _rise = RiseAfterPress();
}

void SpinButton::StopAutoSpin() {
    _autoSpinCountdown.Cancel();
    if (!_control.AutoSpin()) {
        return;
    }
    Signals::Fire(BlockMainUISignal{false});
    _control.StopAutoSpin();
    _motion.Kill();
    // The normal face was hidden during auto-spin, so it is put at its lowest point first and seen
    // to rise.
    imageActive->SetPosition(buttonEndPos);
    _motion = Tween::Move(*imageActive, buttonStartPos, PressTime);
    ShowStopFace(false);
}

Task<> SpinButton::CountDownToAutoSpin() {
    co_await Delay(AutoSpinDelay);
    // Energy is read when the hold completes, not at the press, since the press itself may have
    // started a spin.
    if (SpinControl::StartsAutoSpin(GetManager<TavelWallet>().GetCurrency(TavelCurrencyType::Energy))) {
        _control.StartAutoSpin();
        Signals::Fire<AutoSpinSignal>();
        ShowStopFace(true);
        Signals::Fire(BlockMainUISignal{true});
    }
}

void SpinButton::SetPaused(bool paused) {
    if (_control.SetPaused(paused)) {
        onButtonClicked.Raise();
    }
}

void SpinButton::AnimateButton(bool half) {
    // A rise still waiting for the last motion would otherwise pull the button up during this
    // press.
    _rise.Cancel();
    _motion.Kill();
    imageActive->SetPosition(buttonStartPos);
    _motion = Tween::Move(*imageActive, half ? buttonHalfPos : buttonEndPos, half ? HalfPressTime : PressTime)
                  .SetEase(Ease::OutCubic);
}

Task<> SpinButton::RiseAfterPress() {
    // Lets the downward move finish, so that even a quick tap shows a full press.
    co_await _motion;
    _motion = Tween::Move(*imageActive, buttonStartPos, PressTime);
}

void SpinButton::ShowStopFace(bool shown) const {
    imageActive->SetActive(!shown);
    imageStop->SetActive(shown);
}

}  // namespace hollyfen
