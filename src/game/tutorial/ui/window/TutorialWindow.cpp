#include <string>
#include <utility>
#include <vector>

#include "core/records/Fields.h"
#include "engine/scene/Ref.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/GuideControls.h"

namespace hollyfen {
namespace {

/// Shows the panel that the current step or event asks for. It is part of the main scene, so every start has a new one.
class TutorialWindow final : public TutorialComponent {
public:
    void Describe(Fields& fields) override {
        fields("windows", windows);
        fields.Method("OnButtonClicked", *this, &TutorialWindow::OnButtonClicked);
    }

private:
    static constexpr int NoPanel = -1;

    void OnCreated() override {
        HidePanels();
        Signals::Subscribe<TutorialEventHintCompletedSignal>(
            *this, [this](const TutorialEventHintCompletedSignal& signal) { OnEventCompleted(signal.tutorialEvent); });
        Signals::Subscribe<CloseTutorialWindowSignal>(*this, &TutorialWindow::HidePanels);
    }

    void ApplyStep(const TutorialStep& step) override {
        _event.clear();
        Apply(step.Options());
    }
    void OnTutorialEventFired(const TutorialEvent& event) override {
        if (_shown != nullptr && _shown != &event) {
            // Another guide takes the screen while this event still runs; its panel comes back once that one is done.
            _suspended = _shown;
        }
        _shown = &event;
        _event = event.Name();
        Apply(event.Options());
    }

    void OnEventCompleted(const TutorialEvent& event) {
        if (_suspended == &event) {
            _suspended = nullptr;
        }
        HidePanels();
        if (_suspended != nullptr) {
            OnTutorialEventFired(*std::exchange(_suspended, nullptr));
        }
    }
    void OnTutorialStepCompleted() override { HidePanels(); }
    void OnTutorialCompleted() override { HidePanels(); }

    /// The panel of an event whose control cannot be tapped waits out of sight, and comes back with the control.
    void OnUpdate() override {
        const bool givesWay = !_event.empty() && !GuideControls::Holds(_event);
        if (std::exchange(_givesWay, givesWay) != givesWay && _panel >= 0 && _panel < std::ssize(windows) &&
            windows[_panel]) {
            // It stays laid out for its event, out of sight and out of reach.
            windows[_panel]->SetAlpha(givesWay ? 0.0F : 1.0F);
            windows[_panel]->SetInteractive(!givesWay);
        }
    }

    void OnButtonClicked() {
        HidePanels();
        Signals::Fire<HintClicked>();
    }

    void Apply(const TutorialOptions& options) {
        const auto* panel = options.Find<WindowStyleOption>();
        if (panel != nullptr && options.Has<ShowHintOption>()) {
            Signals::Fire<HintOpened>();
        }
        _panel = panel != nullptr ? static_cast<int>(panel->style) : NoPanel;
        _givesWay = false;
        ShowPanel(_panel);
    }

    void HidePanels() {
        _shown = nullptr;
        _event.clear();
        _panel = NoPanel;
        _givesWay = false;
        ShowPanel(NoPanel);
    }

    void ShowPanel(int shown) const {
        for (int index = 0; index < std::ssize(windows); ++index) {
            if (windows[index]) {
                windows[index]->SetActive(index == shown);
                windows[index]->SetAlpha(1.0F);
                windows[index]->SetInteractive(true);
            }
        }
    }

    /// The panels, by `WindowStyle`.
    std::vector<OptionalRef<Node>> windows;
    /// The event whose panel is up, if an event's is, and that panel.
    std::string _event;
    int _panel = NoPanel;
    bool _givesWay = false;
    const TutorialEvent* _shown = nullptr;
    /// An event that still runs while another's guide has the screen.
    const TutorialEvent* _suspended = nullptr;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialWindow);

}  // namespace hollyfen
