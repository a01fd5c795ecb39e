/*
 * Shows how long the bought protection still lasts, in a popup that opens on demand and hides
 * itself. Two times run apart: the countdown on the label follows the manager's protection time,
 * while `OnUpdate` uses up `showDuration` to decide when the popup goes. `Show`, `Hide` and
 * `Switch` share `_active`, which has to agree with the node's own active state.
 */
#include "game/competition/hackattack/ui/HackAttackProtectionPopup.h"

#include "core/async/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ui/Countdown.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/format/FormatExtensions.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(HackAttackProtectionPopup);

void HackAttackProtectionPopup::Describe(Fields& fields) {
    fields("popupButton", popupButton);
    fields("timer", timer);
    fields("showDuration", showDuration);
    fields("timerKey", timerKey);
}

void HackAttackProtectionPopup::OnCreated() {
    popupButton->onClick.Add(*this, &HackAttackProtectionPopup::Hide);
    Countdown& countdown = Countdown::On(*timer);
    countdown.SetPattern(TotalHoursCountdownPattern);
    countdown.SetWording([this](const std::string& time) { return Translate(timerKey, time); });
    // Without a hack attack manager the label counts from zero, so the popup needs no running
    // event.
    countdown.Follow([] {
        const auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
        return hackAttack != nullptr ? hackAttack->ProtectionTimeLeft() : TimeSpan::Zero();
    });
}

void HackAttackProtectionPopup::Show() {
    if (_active) {
        return;
    }
    _active = true;
    SetActive(true);
    _hideTime = showDuration;
}

void HackAttackProtectionPopup::Hide() {
    // Cleared before the node is switched off, so that `OnDeactivated` finds nothing left to hide.
    _active = false;
    SetActive(false);
}

void HackAttackProtectionPopup::Switch() {
    if (_active) {
        Hide();
    } else {
        Show();
    }
}

void HackAttackProtectionPopup::OnUpdate() {
    if (_active) {
        _hideTime -= Scheduler::Current().DeltaTime();
        if (_hideTime <= Seconds::zero()) {
            Hide();
        }
    }
}

/// Hidden from above, it is hidden for good, and is not left marked as up.
void HackAttackProtectionPopup::OnDeactivated() {
    if (_active && GetNode().IsActive()) {
        Hide();
    }
}

}  // namespace hollyfen
