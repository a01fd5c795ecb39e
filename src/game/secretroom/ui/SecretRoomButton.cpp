#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/SlotSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/MainScreen.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/tutorial/TutorialEvent.h"

namespace hollyfen {
namespace {

constexpr Seconds SliderWait = 1s;
constexpr Seconds SliderFade = 0.6s;

/// The key on the slot machine that opens the secret room, once the room is open to the player. Until the room's tour
/// has started it is there but neither drawn nor tapped, and at rest it starts the tour when that is due.
class SecretRoomButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("image", image);
        fields("sliderGroup", sliderGroup);
    }

private:
    void OnCreated() override {
        sliderGroup->SetAlpha(0.0F);
        button->onClick.Add(*this, &SecretRoomButton::OnClick);
        Signals::Subscribe<SlotKeysAnimationCompletedSignal>(
            *this, [this] { CallAfter(*this, SliderWait, [this] { Tween::Fade(*sliderGroup, 0.0F, SliderFade); }); });
        Signals::Subscribe<HideMainUISignal>(*this, [this](const HideMainUISignal& signal) {
            GetNode().SetActive(!signal.value && _secretRoom->RoomAvailable());
        });
        Signals::Subscribe<SlotMachineStateSignal>(*this, [this](const SlotMachineStateSignal& signal) {
            if (signal.currentState != SlotMachineState::Stopping) {
                button->SetInteractable(signal.currentState == SlotMachineState::Idle);
            }
        });
        if (!_secretRoom->RoomAvailable()) {
            GetNode().SetActive(false);
        }
        if (!_tutorial->WasEventCompleted("SecretRoomRework")) {
            SetImageShown(false);
            _tourWatch =
                Signals::Subscribe<TutorialEventFiredSignal>(*this, [this](const TutorialEventFiredSignal& signal) {
                    if (signal.tutorialEvent.Name() == "SecretRoomRework") {
                        _tourWatch.Cancel();
                        SetImageShown(true);
                    }
                });
        }
    }

    void SetImageShown(bool shown) const {
        image->SetActive(shown);
        button->GetNode().SetInteractive(shown);
    }

    void OnUpdate() override {
        if (GetManager<IUIContainers>().CurrentContainer() == ContainerType::SlotMachine &&
            _secretRoom->RoomAvailable() && !_windows->IsOpenAnyWindow() && !_overlays->AnyAnimationActive() &&
            button->IsInteractable()) {
            _secretRoom->TryShowTutorial();
        }
    }

    void OnClick() const {
        if (_secretRoom->RoomAvailable()) {
            Signals::Fire(ShowSecretRoomSignal{true});
        }
    }

    Ref<Button> button;
    /// What is drawn of the button.
    Ref<Node> image;
    Ref<Node> sliderGroup;

    Subscription _tourWatch;
    GameManagerReference<SecretRoomManager> _secretRoom;
    GameManagerReference<TutorialProgress> _tutorial;
    GameManagerReference<IWindowManager> _windows;
    GameManagerReference<SlotAnimationManager> _overlays;
};

}  // namespace

HOLLYFEN_COMPONENT(SecretRoomButton);

}  // namespace hollyfen
