#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/SlotSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/events/HalloweenManager.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

constexpr std::string_view EventWindow = "HalloweenEventWindow";

/// The masquerade's way in on the main screen, with its time left. It is there exactly while the masquerade runs.
class HalloweenButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("content", content);
        fields("timer", timer);
    }

private:
    void OnStarted() override {
        button->onClick.Add(*this, [] { GetManager<IWindowManager>().Open(EventWindow); });
        Signals::Subscribe<SlotMachineStateSignal>(*this, [this](const SlotMachineStateSignal& signal) {
            if (signal.currentState == SlotMachineState::Spinning) {
                button->SetInteractable(false);
            } else if (signal.currentState == SlotMachineState::Idle) {
                button->SetInteractable(true);
            }
        });
        Countdown& countdown = Countdown::On(*timer);
        countdown.SetPattern(TotalHoursCountdownPattern);
        countdown.Follow([this] { return _masquerade->GetTimeRemaining(); });
        CallEveryFrame(*this, [this] { content->SetActive(_masquerade->IsActive()); });
        content->SetActive(_masquerade->IsActive());
    }

    Ref<Button> button;
    /// What shows and hides, apart from the node that runs the button.
    Ref<Node> content;
    Ref<Label> timer;

    GameManagerReference<HalloweenManager> _masquerade;
};

}  // namespace

HOLLYFEN_COMPONENT(HalloweenButton);

}  // namespace hollyfen
