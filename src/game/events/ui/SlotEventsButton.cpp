#include <algorithm>
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/SlotSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

/// The slot may take a tap again this long after its reels have come to rest.
constexpr Seconds ClickableAfterIdle = 1s;

/// How the button looks for one event.
struct SlotEventButtonSprite {
    std::string eventId;
    Ref<Node> image;
    Color timerColor = Color::Black();
    bool hideTimer = false;

    void Describe(Fields& fields) {
        fields("eventId", eventId);
        fields("image", image);
        fields("timerColor", timerColor);
        fields("hideTimer", hideTimer);
    }
};

/// The slot event's way in, with its picture and its time left. It is there while the event runs, and opens the
/// event's window by itself after the first spin that settles once the event may show.
class SlotEventsButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("content", content);
        fields("timer", timer);
        fields("timerPlate", timerPlate);
        fields("eventButtonImages", eventButtonImages);
        fields("blocked", blocked);
    }

private:
    void OnStarted() override {
        button->onClick.Add(*this, &SlotEventsButton::OnClick);
        CallEveryFrame(*this, [this] { UpdateVisibility(); });
        Signals::Subscribe<HideMainUISignal>(*this, [this](const HideMainUISignal& signal) { _hidden = signal.value; });
        Signals::Subscribe<SlotMachineStateSignal>(*this, &SlotEventsButton::OnSlotState);
        UpdateVisibility();
    }

    void OnSlotState(const SlotMachineStateSignal& signal) {
        _clickableSoon.Cancel();
        if (signal.currentState == SlotMachineState::Idle) {
            _clickableSoon = CallAfter(*this, ClickableAfterIdle, [this] { _clickable = true; });
        } else {
            _clickable = false;
        }
    }

    void UpdateVisibility() {
        content->SetActive(_events->IsEventActive());
        if (!_events->CanShowWindow()) {
            _eventActive = false;
            return;
        }
        if (!_eventActive) {
            _eventActive = true;
            Signals::Subscribe<SpinRewardCollectedSignal>(*this, &SlotEventsButton::OpenOnce);
        }
        if (_hidden) {
            content->SetActive(false);
            return;
        }
        const SlotEventConfig* event = _events->CurrentEventConfig();
        if (event == nullptr) {
            return;
        }
        const SlotEventButtonSprite* look = nullptr;
        for (const SlotEventButtonSprite& entry : eventButtonImages) {
            entry.image->SetActive(entry.eventId == event->eventId);
            if (entry.eventId == event->eventId) {
                look = &entry;
            }
        }
        (timerPlate ? *timerPlate : timer->GetNode()).SetActive(look == nullptr || !look->hideTimer);
        timer->SetColor(look != nullptr ? look->timerColor : Color::Black());
        Countdown& countdown = Countdown::On(*timer);
        if (!countdown.IsRunning()) {
            countdown.SetPattern(TotalHoursCountdownPattern);
            countdown.Follow([this] { return _events->TimeLeft(); });
        }
    }

    /// The first settled spin once the event may show opens its window, after the tutorial's word on it.
    Task<> OpenOnce() {
        const SlotEventConfig* event = _events->CurrentEventConfig();
        if (event == nullptr || !_events->CanShowWindow() || _opening) {
            co_return;
        }
        _opening = true;
        const std::string windowId = event->windowId;
        Signals::Fire<ShowEventTutorialSignal>();
        co_await WaitUntil([this] { return !_events->tutorialBlock; });
        GetManager<IWindowManager>().Open(windowId);
        Signals::Unsubscribe<SpinRewardCollectedSignal>(*this);
        _opening = false;
    }

    void OnClick() {
        const SlotEventConfig* event = _events->CurrentEventConfig();
        if (_clickable && !blocked && event != nullptr) {
            GetManager<IWindowManager>().Open(event->windowId);
        }
    }

    Ref<Button> button;
    /// What shows and hides, apart from the node that runs the button.
    Ref<Node> content;
    Ref<Label> timer;
    /// What the timer stands on, which hides with it.
    OptionalRef<Node> timerPlate;
    std::vector<SlotEventButtonSprite> eventButtonImages;
    bool blocked = false;

    GameManagerReference<SlotEventsManager> _events;
    bool _clickable = true;
    bool _eventActive = true;
    bool _hidden = false;
    bool _opening = false;
    Task<> _clickableSoon;
};

}  // namespace

HOLLYFEN_COMPONENT(SlotEventsButton);

}  // namespace hollyfen
