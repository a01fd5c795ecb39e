#include <optional>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/SlotSignals.h"
#include "game/common/StartupSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/MainScreen.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/secretroom/SecretRoomManager.h"

namespace hollyfen {
namespace {

constexpr Seconds SliderWait = 1s;
constexpr Seconds SliderFade = 0.6s;

/// Stands the key on the slot machine once the tutorial is over. The key's tap is the main screen's way into the
/// secret room: a visit for coins until the room is open to the player, the room itself after that. Once the room is
/// open and until its tour has started, the key is there but neither drawn nor tapped, and at rest it starts the tour
/// when that is due.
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
        Signals::Subscribe<SlotKeysAnimationCompletedSignal>(
            *this, [this] { CallAfter(*this, SliderWait, [this] { Tween::Fade(*sliderGroup, 0.0F, SliderFade); }); });
        Signals::Subscribe<HideMainUISignal>(*this, [this](const HideMainUISignal& signal) {
            _hiddenWithMainUi = signal.value;
            ShowKey();
        });
        Signals::Subscribe<SlotMachineStateSignal>(*this, [this](const SlotMachineStateSignal& signal) {
            if (signal.currentState != SlotMachineState::Stopping) {
                button->SetInteractable(signal.currentState == SlotMachineState::Idle);
            }
        });
        Signals::Subscribe<StartPopupsOverSignal>(*this, [this] { _startPopupsOver = true; });
        _awaitingTour = !_tutorial->WasEventCompleted("SecretRoomRework");
        if (_awaitingTour) {
            _tourWatch =
                Signals::Subscribe<TutorialEventFiredSignal>(*this, [this](const TutorialEventFiredSignal& signal) {
                    if (signal.eventName == "SecretRoomRework") {
                        _tourWatch.Cancel();
                        _awaitingTour = false;
                        ShowKey();
                    }
                });
        }
        ShowKey();
    }

    /// What the room's checks answered in this frame; each is asked once in it.
    struct RoomState {
        explicit RoomState(const SecretRoomManager& room) : _room(room) {}

        bool TutorialFinished() {
            if (!_finished) {
                _finished = _room.IsTutorialFinished();
            }
            return *_finished;
        }
        bool Available() {
            if (!_available) {
                _available = _room.RoomAvailable(TutorialFinished());
            }
            return *_available;
        }

    private:
        const SecretRoomManager& _room;
        std::optional<bool> _finished;
        std::optional<bool> _available;
    };

    void ShowKey() {
        RoomState room(*_secretRoom);
        ShowKey(room);
    }

    /// The key that sells a visit is drawn; the key to an open room waits for the tour to show it.
    void ShowKey(RoomState& room) {
        Node& key = button->GetNode();
        const bool standing = !_hiddenWithMainUi && room.TutorialFinished();
        if (key.IsActive() != standing) {
            key.SetActive(standing);
        }
        const bool drawn = !_awaitingTour || !room.Available();
        if (drawn != _imageShown) {
            _imageShown = drawn;
            image->SetActive(drawn);
            key.SetInteractive(drawn);
        }
    }

    void OnUpdate() override {
        RoomState room(*_secretRoom);
        ShowKey(room);
        // The tour waits for the windows of the session's start, which open one after another with moments between.
        if (_startPopupsOver && button->GetNode().IsActive() &&
            GetManager<IUIContainers>().CurrentContainer() == ContainerType::SlotMachine && room.Available() &&
            !_windows->IsOpenAnyWindow() && !_overlays->AnyAnimationActive() && button->IsInteractable()) {
            _secretRoom->TryShowTutorial();
        }
    }

    Ref<Button> button;
    /// What is drawn of the button.
    Ref<Node> image;
    Ref<Node> sliderGroup;

    Subscription _tourWatch;
    bool _hiddenWithMainUi = false;
    bool _awaitingTour = false;
    bool _imageShown = true;
    bool _startPopupsOver = false;
    GameManagerReference<SecretRoomManager> _secretRoom;
    GameManagerReference<TutorialProgress> _tutorial;
    GameManagerReference<IWindowManager> _windows;
    GameManagerReference<SlotAnimationManager> _overlays;
};

}  // namespace

HOLLYFEN_COMPONENT(SecretRoomButton);

}  // namespace hollyfen
