/*
 * Shifts a node between its original position and one 100 units to the left, as step changes and
 * opened windows tell it. The latest signal decides, so any other step or window puts the node
 * back.
 */
#include "engine/scene/Component.h"
#include "game/common/TutorialSignals.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/tutorial/TutorialStep.h"

namespace hollyfen {
namespace {

constexpr Vec2 StepAside{-100.0F, 0.0F};

/// Has the guide step aside for the purchase window.
class TutorialGirlPosition final : public Component {
    void OnCreated() override {
        _position = GetNode().Position();
        Signals::Subscribe<TutorialStepChangedSignal>(*this, [this](const TutorialStepChangedSignal& signal) {
            const std::string& step = signal.currentStep.Name();
            Place(step == "Step2_BuyGift" || step == "Step4_Dialog");
        });
        Signals::Subscribe<WindowOpenedSignal>(*this, [this](const WindowOpenedSignal& signal) {
            Place(signal.windowKey == WindowsList::LocationPurchasesWindow);
        });
    }

    // Counted from the stored position, so repeats do not add up: from x = 300, two calls in a row
    // both give 200.
    void Place(bool aside) const { GetNode().SetPosition(aside ? _position + StepAside : _position); }

    Vec2 _position;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialGirlPosition);

}  // namespace hollyfen
