#include <vector>

#include "core/records/Fields.h"
#include "engine/scene/Ref.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"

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
        Signals::Subscribe<TutorialEventHintCompletedSignal>(*this, &TutorialWindow::HidePanels);
        Signals::Subscribe<CloseTutorialWindowSignal>(*this, &TutorialWindow::HidePanels);
    }

    void ApplyStep(const TutorialStep& step) override { Apply(step.Options()); }
    void OnTutorialEventFired(const TutorialEvent& event) override { Apply(event.Options()); }
    void OnTutorialStepCompleted() override { HidePanels(); }
    void OnTutorialCompleted() override { HidePanels(); }

    void OnButtonClicked() {
        HidePanels();
        Signals::Fire<HintClicked>();
    }

    void Apply(const TutorialOptions& options) const {
        const auto* panel = options.Find<WindowStyleOption>();
        if (panel != nullptr && options.Has<ShowHintOption>()) {
            Signals::Fire<HintOpened>();
        }
        ShowPanel(panel != nullptr ? static_cast<int>(panel->style) : NoPanel);
    }

    void HidePanels() const { ShowPanel(NoPanel); }

    void ShowPanel(int shown) const {
        for (int index = 0; index < std::ssize(windows); ++index) {
            if (windows[index]) {
                windows[index]->SetActive(index == shown);
            }
        }
    }

    /// The panels, by `WindowStyle`.
    std::vector<OptionalRef<Node>> windows;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialWindow);

}  // namespace hollyfen
