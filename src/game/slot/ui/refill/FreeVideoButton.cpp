/*
 * Keeps a free-video button's visibility up to date and opens its ladder window. Visibility is
 * worked out afresh on creation, each second and whenever a derived class asks. The window gets a
 * callback that leads back to the derived button's OnRewardReceived.
 */
#include "game/slot/ui/refill/FreeVideoButton.h"

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/server/ads/VideoAdCooldownManager.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

/// Nothing announces that the connection or a neighbouring button has come or gone.
constexpr Seconds CheckPeriod = 1s;

}  // namespace

// windowKey is kept as a view, so its text must outlive the button.
FreeVideoButton::FreeVideoButton(VideoCooldownObjectType kind, std::string_view windowKey)
    : _kind(kind), _windowKey(windowKey) {}

void FreeVideoButton::OnCreated() {
    Button& button = GetNode().Require<Button>();
    button.onClick.Add(*this, &FreeVideoButton::OpenWindow);
    Signals::Subscribe<SlotMachineStateSignal>(*this, [&button](const SlotMachineStateSignal& signal) {
        button.SetInteractable(signal.currentState == SlotMachineState::Idle);
    });
    Signals::Subscribe<VideoCooldownExpiredSignal>(*this, [this](const VideoCooldownExpiredSignal& signal) {
        // The signal carries a kind; only this button's own cooldown sends its ladder back to the
        // start.
        if (signal.type == _kind) {
            Ladder().Restart();
        }
    });
    UpdateVisibility();
    CallRepeatedly(*this, 0s, CheckPeriod, [this] { UpdateVisibility(); });
}

void FreeVideoButton::UpdateVisibility() const {
    SetActive(!_isHidden && IsWanted() && Device::Current().isOnline &&
              !GetManager<VideoAdCooldownManager>().IsOnCooldown(_kind));
}

void FreeVideoButton::OpenWindow() {
    const WatchLadder ladder = Ladder();
    // The order matches what FreeVideoWindow::Init reads: amounts, step, callback.
    GetManager<IWindowManager>().Open(
        _windowKey, {ladder.Amounts(), ladder.Step(), Guarded(*this, [this] { OnRewardReceived(); })});
}

}  // namespace hollyfen
