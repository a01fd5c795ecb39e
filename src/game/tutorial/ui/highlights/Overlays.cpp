#include <string>
#include <utility>

#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/GuideControls.h"

namespace hollyfen {
namespace {

/// A node that covers the screen while the current step or event names its tag in a `BlockBackground`.
class Overlay : public Component {
public:
    void Describe(Fields& fields) override {
        fields("tagName", tagName);
        fields("endsWithHint", endsWithHint);
    }

protected:
    void OnCreated() override {
        SetActive(false);
        Signals::Subscribe<TutorialEventFiredSignal>(
            *this, [this](const TutorialEventFiredSignal& signal) { OnEventFired(signal.tutorialEvent); });
        Signals::Subscribe<TutorialEventHintCompletedSignal>(
            *this, [this](const TutorialEventHintCompletedSignal& signal) { OnEventCompleted(signal.tutorialEvent); });
        if (endsWithHint) {
            // Its hint, which the guide shows, is what a tap ends.
            GuideControls::Add(tagName, GetNode(), true);
            Signals::Subscribe<HintClicked>(*this, &Overlay::OnHintClicked);
        }
    }

    void OnDestroyed() override { GuideControls::Remove(GetNode()); }

    /// While its event's control cannot be tapped it gives way: out of sight, and every touch passes through.
    void OnUpdate() override { GiveWay(!_event.empty() && !GuideControls::Holds(_event)); }

    virtual void OnEventFired(const TutorialEvent& event) {
        const bool own = OwnOption(event.Options()) != nullptr;
        if (!own && _shown != nullptr) {
            // Another guide takes the screen while this one's event still runs; it comes back once that one is done.
            _suspended = _shown;
        }
        _shown = own ? &event : nullptr;
        Apply(event.Options());
        _event = own ? event.Name() : "";
        GiveWay(false);
    }

    void GiveWay(bool givesWay) {
        if (std::exchange(_givesWay, givesWay) != givesWay) {
            GetNode().SetAlpha(givesWay ? 0.0F : 1.0F);
            GetNode().SetInteractive(!givesWay);
        }
    }

    void Apply(const TutorialOptions& options) const {
        const BlockBackground* own = OwnOption(options);
        SetActive(own != nullptr);
        GetNode().SetCatchesHits(own != nullptr && own->interactible);
    }

    std::string tagName;

private:
    const BlockBackground* OwnOption(const TutorialOptions& options) const {
        const auto* option = options.Find<BlockBackground>();
        return option != nullptr && option->tag == tagName ? option : nullptr;
    }

    /// Its event is over with the click, though it never completes: it must not come back after another guide, whose
    /// end would otherwise bring up the overlay again without its hint, over whatever window is open then.
    void OnHintClicked() {
        SetActive(false);
        _event.clear();
        _shown = nullptr;
        _suspended = nullptr;
        GiveWay(false);
    }

    /// An event may borrow the overlay that is named after another.
    void OnEventCompleted(const TutorialEvent& event) {
        if (event.Name() == tagName || OwnOption(event.Options()) != nullptr) {
            SetActive(false);
            _event.clear();
            _shown = nullptr;
            if (_suspended == &event) {
                _suspended = nullptr;
            }
            GiveWay(false);
        } else if (_suspended != nullptr && _shown == nullptr) {
            OnEventFired(*std::exchange(_suspended, nullptr));
        }
    }

    /// For an event that never completes, and is over when its hint is clicked.
    bool endsWithHint = false;
    /// The running event that shows it.
    std::string _event;
    const TutorialEvent* _shown = nullptr;
    /// Its event, which still runs while another's guide has the screen.
    const TutorialEvent* _suspended = nullptr;
    bool _givesWay = false;
};

/// The overlay of main steps, which follows the side events too.
class SetActiveOnStep final : public Overlay {
    void OnCreated() override {
        Overlay::OnCreated();
        if (const TutorialStep* step = RunningStep()) {
            Signals::Subscribe<TutorialStepChangedSignal>(
                *this, [this](const TutorialStepChangedSignal& signal) { Apply(signal.currentStep.Options()); });
            Signals::Subscribe<TutorialCompletedSignal>(*this, &SetActiveOnStep::OnTutorialCompleted);
            Apply(step->Options());
        }
    }

    void OnEventFired(const TutorialEvent& event) override {
        Overlay::OnEventFired(event);
        _isEvent = _isEvent || event.Options().Has<BlockBackground>();
    }

    void OnTutorialCompleted() const {
        if (!_isEvent) {
            SetActive(false);
        }
    }

    bool _isEvent = false;
};

/// The overlay of a side event.
class SetActiveOnEvent final : public Overlay {
    void OnCreated() override {
        Overlay::OnCreated();
        if (const TutorialEvent* event = RunningEvent(tagName)) {
            OnEventFired(*event);
        }
    }
};

}  // namespace

HOLLYFEN_COMPONENT(SetActiveOnStep);
HOLLYFEN_COMPONENT(SetActiveOnEvent);

}  // namespace hollyfen
