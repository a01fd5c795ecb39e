#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/async/Wait.h"
#include "engine/templates/TemplateElement.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cast/CastSkeletons.h"
#include "game/common/SlotSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/events/HalloweenManager.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/WindowsManager.h"

namespace hollyfen {
namespace {

constexpr std::string_view EventWindow = "HalloweenEventWindow";

/// The skeletons that a template's figures are made of.
void CollectFigures(const TemplateElement& element, std::vector<std::string>& names) {
    if (const TemplateAttribute* skeleton = element.Find("skeleton")) {
        names.push_back(skeleton->value);
    }
    for (const auto& child : element.children) {
        CollectFigures(*child, names);
    }
}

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
        CallEveryFrame(*this, [this] { Show(_masquerade->IsActive()); });
        Show(_masquerade->IsActive());
    }

    void Show(bool shown) {
        content->SetActive(shown);
        // The women of the event window, and of its photos, are made from the cast's pieces, several milliseconds
        // each: they are made on a worker once the way in is there, rather than in the frame that opens the window.
        if (shown && !_figures) {
            _figures = std::make_unique<CastSkeletonsAhead>();
            std::vector<std::string> names;
            CollectFigures(
                TemplateLibrary::Current().Load(fmt::format("{}/{}", WindowsManager::WindowsPath, EventWindow)), names);
            _figures->Prepare(names);
        }
    }

    Ref<Button> button;
    /// What shows and hides, apart from the node that runs the button.
    Ref<Node> content;
    Ref<Label> timer;

    GameManagerReference<HalloweenManager> _masquerade;
    std::unique_ptr<CastSkeletonsAhead> _figures;
};

}  // namespace

HOLLYFEN_COMPONENT(HalloweenButton);

}  // namespace hollyfen
