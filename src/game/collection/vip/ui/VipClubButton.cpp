/*
 * Keeps a button in step with the VIP club by asking the managers in each update and by listening
 * for the machine's state and the container on screen. OnCreated sets the first state, and
 * OnUpdate then refreshes visibility, level and badge. OnSlotMachineState keeps two separate
 * locks: _clickable, which OnClick checks, and _blockedByAutoSpin, which UpdateVisibility turns
 * into a button that does not react. Once the button is shown, nothing here hides it again.
 */
#include <optional>
#include <string>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/collection/daily/DailyBonusManager.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/SlotSignals.h"
#include "game/common/VipSignals.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/BadgePulse.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

constexpr Seconds ClickableAgainAfter = 1s;

/// The slot machine's way into the VIP club: the level, and a pulsing badge while a level's rewards wait. It sits on a
/// node that stays awake, so that it can show the button once the club opens and the machine is at rest.
class VipClubButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", _button);
        fields("text", text);
        fields("rewardAvailableObject", rewardAvailableObject);
    }

private:
    void OnCreated() override {
        Signals::Subscribe<UIContainerSwitchSignal>(
            *this, [this](const UIContainerSwitchSignal& signal) { _currentContainerType = signal.currentContainer; });
        _button->onClick.Add(*this, &VipClubButton::OnClick);
        const bool unlocked = _vipClubManager->IsUnlocked();
        // An open club shows its button at once, without the test for rest that UpdateVisibility
        // applies later.
        _button->SetActive(unlocked);
        if (unlocked) {
            ShowLevel();
        }
        Signals::Subscribe<SlotMachineStateSignal>(*this, &VipClubButton::OnSlotMachineState);
    }

    void OnUpdate() override {
        UpdateVisibility();
        ShowLevel();
        const bool available = _vipClubManager->HasUnclaimedRewards();
        rewardAvailableObject->SetActive(available);
        // Only the change from nothing to something starts a pulse. Without the remembered value
        // each update would start another on the same badge.
        if (available && !_rewardAvailable) {
            _rewardAvailableAnimation = BadgePulse(*rewardAvailableObject);
        } else if (!available && _rewardAvailableAnimation) {
            _rewardAvailableAnimation->Kill();
            _rewardAvailableAnimation.reset();
            // A pulse can be killed at any point of its swing, so the badge goes back to full
            // size.
            rewardAvailableObject->SetScale(Vec2::All(1.0F));
        }
        _rewardAvailable = available;
    }

    void UpdateVisibility() {
        const bool unlocked = _vipClubManager->IsUnlocked();
        // Stands before the early return, so the lock follows the spins even while the button may
        // not be shown yet.
        _button->SetInteractable(!_blockedByAutoSpin && !_dailyBonusManager->IsSpinning());
        // An available secret room holds the button back until its tutorial event is completed.
        if (!unlocked || (_secretRoomManager->RoomAvailable() && !_tutorial->WasEventCompleted("SecretRoomRework"))) {
            return;
        }
        _button->GetNode().SetSiblingIndex(0);
        const bool atRest = !_windowsManager->IsOpenAnyWindow() && !_slotAnimationManager->AnyAnimationActive() &&
                            _dailyBonusManager->State() != DailyBonusState::Spinning &&
                            !_dailyBonusManager->IsSpinning() && !_secretRoomManager->RoomOnScreen() &&
                            _currentContainerType == ContainerType::SlotMachine;
        if (atRest) {
            _button->SetActive(true);
            Signals::Fire(VipClubUnlockedSignal{});
        }
    }

    void ShowLevel() const { text->SetText(std::to_string(_vipClubManager->CurrentLevel())); }

    void OnSlotMachineState(const SlotMachineStateSignal& signal) {
        ++_stateChanges;
        if (signal.currentState != SlotMachineState::Idle) {
            _clickable = false;
        } else {
            // The wait remembers which change began it. If idle is change 3 and a spin follows as
            // change 4, the callback finds 3 against 4 and leaves the button locked; the next idle
            // starts a wait of its own.
            const int change = _stateChanges;
            CallAfter(*this, ClickableAgainAfter, [this, change] {
                if (change == _stateChanges) {
                    _clickable = true;
                }
            });
        }
        // Other states leave this lock as it is, so it lasts from Spinning until the next Idle.
        if (signal.currentState == SlotMachineState::Idle || signal.currentState == SlotMachineState::Spinning) {
            _blockedByAutoSpin = signal.currentState == SlotMachineState::Spinning;
        }
    }

    void OnClick() const {
        if (_clickable) {
            _windowsManager->Open(WindowsList::VipClubWindow);
        }
    }

    Ref<Button> _button;
    Ref<Label> text;
    Ref<Node> rewardAvailableObject;
    bool _clickable = true;
    bool _rewardAvailable = false;
    std::optional<Sequence> _rewardAvailableAnimation;
    bool _blockedByAutoSpin = false;
    /// A later state cancels the wait of an earlier idle.
    int _stateChanges = 0;
    // Starts as something other than the slot machine, so the test for rest fails until a switch
    // signal reports the machine.
    ContainerType _currentContainerType = ContainerType::DailyBonus;
    GameManagerReference<IWindowManager> _windowsManager;
    GameManagerReference<VipClubManager> _vipClubManager;
    GameManagerReference<SlotAnimationManager> _slotAnimationManager;
    GameManagerReference<DailyBonusManager> _dailyBonusManager;
    GameManagerReference<RoomProgress> _secretRoomManager;
    GameManagerReference<TutorialProgress> _tutorial;
};

}  // namespace

HOLLYFEN_COMPONENT(VipClubButton);

}  // namespace hollyfen
