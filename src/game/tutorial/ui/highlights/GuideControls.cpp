/*
 * Decides frame by frame whether the guide of each running side event may hold the screen.
 * Controls are registered under an event's name through `Add`, while `GuideGate` keeps the list of
 * running events from the fired and completed signals. Its update tests the controls, lifts the
 * free ones over the overlay and stores the verdict, which `Holds` and `Report` only read back.
 * The two lists are static and matched by event name, so a control may be added before or after
 * its event starts.
 */
#include "game/tutorial/ui/highlights/GuideControls.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialOption.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/Highlight.h"

namespace hollyfen {
namespace {

/// The centre first; the others find a way past a hand or a badge over the middle of the control.
constexpr std::array<Vec2, 5> AimingSpots{{{0.5F, 0.5F}, {0.25F, 0.5F}, {0.75F, 0.5F}, {0.5F, 0.25F}, {0.5F, 0.75F}}};

struct Control {
    std::string event;
    // Not owned. The update and `Report` use it unchecked, so `Remove` must run before the node is
    // destroyed.
    Node* node;
    bool inGuide;
    bool lifted = false;
    /// What kept it from a tap when it was last looked at; empty when nothing did.
    std::string obstacle;
};

struct Running {
    std::string event;
    /// Whether its overlay holds the screen, so that it needs a control that can be tapped.
    bool waits;
    // True until the first update has looked, so a new guide shows at once and a first refusal
    // counts as a change to log.
    bool holds = true;
};

std::vector<Control>& Controls() {
    static std::vector<Control> controls;
    return controls;
}

std::vector<Running>& RunningEvents() {
    static std::vector<Running> running;
    return running;
}

// Only an overlay that catches touches makes its event wait; without a `BlockBackground`, or with
// one that lets touches through, the guide may always show.
bool WaitsForControl(const TutorialEvent& event) {
    const auto* overlay = event.Options().Find<BlockBackground>();
    return overlay != nullptr && overlay->interactible;
}

/// Empty when a tap would reach the control; otherwise what stands in the way. The guide's own nodes never count.
std::string ObstacleTo(const Node& control, const Node& guide) {
    if (!control.IsActiveInScene()) {
        return "hidden";
    }
    // A parent can hide or disable all that stands below it, so the chain is checked up to the
    // root. A zero on either axis of the scale makes the product zero.
    for (const Node* node = &control; node != nullptr; node = node->Parent()) {
        if (node->Alpha() <= 0.01F || node->Scale().x * node->Scale().y == 0.0F) {
            return "out of sight";
        }
        if (!node->IsInteractive()) {
            return "not interactive";
        }
    }
    if (const auto* button = control.GetComponent<Button>(); button != nullptr && !button->IsInteractable()) {
        return "disabled";
    }
    // Only the part in view is aimed at: when 80 units of a control 200 wide are on screen, the
    // centre spot lies 40 units into those 80.
    const Rect shown = control.WorldRect().Intersection(Stage::Current().View());
    if (shown.Width() <= 0.0F || shown.Height() <= 0.0F) {
        return "off screen";
    }
    const Input* input = Ambient<Input>::Find();
    // Without an input there is nothing to test with, and during a main step what covers the
    // control is not counted.
    if (input == nullptr || RunningStep() != nullptr) {
        return {};
    }
    const Node* front = nullptr;
    for (const Vec2 spot : AimingSpots) {
        const std::vector<Node*> hits = input->HitTest(shown.At(spot));
        // The guide's nodes are skipped, so the first hit left is what would take the tap if the
        // guide were gone. A child of the control counts as the control.
        const auto first = std::ranges::find_if(hits, [&](const Node* hit) { return !hit->IsWithin(guide); });
        if (first != hits.end() && (*first)->IsWithin(control)) {
            return {};
        }
        // Keeps the first foreign node for the answer: if a badge covers the centre and the other
        // four spots hit nothing, the badge is named.
        front = front != nullptr || first == hits.end() ? front : *first;
    }
    return front != nullptr ? "under " + front->Path() : "nothing takes the hit";
}

// Acts only when the flag changes, so lowering a control that was never lifted here leaves its
// layer and sorting order alone.
void Lift(Control& control, bool lifted) {
    if (control.lifted != lifted) {
        control.lifted = lifted;
        SetHighlighted(*control.node, lifted);
    }
}

/// Follows the running side events and, every frame, decides for each whether its guide may hold the screen, and which
/// of its controls are lifted over the overlay. It stands on the guide's root, whose nodes never hide a control.
class GuideGate final : public Component {
    void OnCreated() override {
        RunningEvents().clear();
        // Events that were already running fired their signal before this component could hear it.
        if (const GameManagerReference<TutorialController> tutorial; tutorial) {
            for (const TutorialEvent* event : tutorial->CurrentEvents()) {
                Start(*event);
            }
        }
        Signals::Subscribe<TutorialEventFiredSignal>(
            *this, [this](const TutorialEventFiredSignal& signal) { Start(signal.tutorialEvent); });
        Signals::Subscribe<TutorialEventHintCompletedSignal>(
            *this, [this](const TutorialEventHintCompletedSignal& signal) { End(signal.tutorialEvent.Name()); });
    }

    void OnDestroyed() override { RunningEvents().clear(); }

    void OnUpdate() override {
        for (Running& running : RunningEvents()) {
            bool holds = !running.waits;
            for (Control& control : Controls()) {
                if (control.event != running.event) {
                    continue;
                }
                if (running.waits && !control.inGuide) {
                    // Lowered before the test, so that the hit test finds the control in its usual
                    // place. Still lifted, it would lie over the very thing that covers it and
                    // seem free.
                    Lift(control, false);
                    control.obstacle = ObstacleTo(*control.node, GetNode());
                } else {
                    control.obstacle.clear();
                }
                Lift(control, control.obstacle.empty());
                // One free control is enough. A waiting event with no control registered stays at
                // false and gives way.
                holds = holds || control.obstacle.empty();
            }
            if (running.holds != holds) {
                Log::Info("[Tutorial] the guide of {} {}", running.event, holds ? "comes back" : "gives way");
                running.holds = holds;
            }
        }
    }

    void Start(const TutorialEvent& event) {
        // An event that is already listed keeps its entry, and with it the last verdict.
        if (std::ranges::find(RunningEvents(), event.Name(), &Running::event) == RunningEvents().end()) {
            RunningEvents().push_back({event.Name(), WaitsForControl(event)});
        }
    }

    void End(const std::string& event) {
        std::erase_if(RunningEvents(), [&](const Running& running) { return running.event == event; });
        // The controls stay registered for another run of the event; only their lift is undone.
        for (Control& control : Controls()) {
            if (control.event == event) {
                Lift(control, false);
            }
        }
    }
};

}  // namespace

HOLLYFEN_COMPONENT(GuideGate);

namespace GuideControls {

void Add(std::string_view event, Node& control, bool inGuide) {
    Controls().push_back({std::string(event), &control, inGuide});
}

void Remove(const Node& control) {
    std::erase_if(Controls(), [&](const Control& entry) { return entry.node == &control; });
}

bool Holds(std::string_view event) {
    const auto running = std::ranges::find(RunningEvents(), event, &Running::event);
    // An event that is not listed may show its guide, which also covers the time before the gate
    // has started it.
    return running == RunningEvents().end() || running->holds;
}

std::string Report() {
    std::vector<std::string> lines;
    for (const Running& running : RunningEvents()) {
        if (!running.waits) {
            lines.push_back(fmt::format("{} (holds nothing)", running.event));
            continue;
        }
        std::vector<std::string> targets;
        for (const Control& control : Controls()) {
            if (control.event == running.event) {
                // The obstacle is the one found at the last update, not tested afresh. A blocked
                // control reads as its path followed by, say, ": hidden", a free one as the path
                // alone.
                targets.push_back(control.node->Path() + (control.obstacle.empty() ? "" : ": " + control.obstacle));
            }
        }
        lines.push_back(fmt::format("{} ({}) waits for {}", running.event, running.holds ? "holds" : "gives way",
                                    targets.empty() ? "a control that is not there" : Join(targets, ", ")));
    }
    return Join(lines, "; ");
}

}  // namespace GuideControls

}  // namespace hollyfen
