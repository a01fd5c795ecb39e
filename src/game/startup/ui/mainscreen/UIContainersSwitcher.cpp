/*
 * Slides a strip of containers until the wanted one is in view, and signals the start and the end
 * of each move. Swipes, switch signals and tutorial events all lead to MoveTo, which either
 * refuses or activates the target, records it as current and starts a tween; FinishMove then
 * deactivates the container left behind. The tween in _sequence is the one move under way. The
 * three flags mirror states announced by signals: _blocker and _slotAnimation hold back swipes
 * alone, while _skipAnimation shortens every slide.
 */
#include "game/startup/ui/mainscreen/UIContainersSwitcher.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "game/collection/daily/LocationBlock.h"
#include "game/common/DailyBonusSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/tutorial/TutorialController.h"

namespace hollyfen {
namespace {

constexpr float SwitchVolume = 0.7F;

}  // namespace

HOLLYFEN_COMPONENT(UIContainersSwitcher);

void UIContainersSwitcher::Container::Describe(Fields& fields) {
    fields("type", type);
    fields("container", container);
}

void UIContainersSwitcher::Describe(Fields& fields) {
    fields("strip", strip);
    fields("uiContainers", uiContainers);
    fields("startContainer", startContainer);
    fields("moveDuration", moveDuration);
    fields("moveDelay", moveDelay);
    fields("moveEase", moveEase);
    fields("switchSound", switchSound);
    fields("onAnimationComplete", onAnimationComplete);
    fields("locationBlock", locationBlock);
}

void UIContainersSwitcher::OnCreated() {
    ManagersHolder::AddManager(*this);

    // A resumed tutorial takes no swipes, so it has to open on the container where its step is played.
    if (const GameManagerReference<TutorialController> tutorial; tutorial) {
        startContainer = tutorial->RequiredContainer().value_or(startContainer);
    }
    // Zero duration and delay place the strip at once and without the sound. If the start
    // container equals the initial _currentContainer, MoveTo returns early and the loop below
    // alone decides what is active.
    MoveTo(startContainer, 0s, 0s);
    for (const auto& [type, container] : uiContainers) {
        container->SetActive(type == startContainer);
    }

    Signals::Subscribe<BlockUIContainerSwitcherSignal>(
        *this, [this](const BlockUIContainerSwitcherSignal& signal) { _blocker = signal.blocked; });
    Signals::Subscribe<SwitchUIContainerSignal>(*this, &UIContainersSwitcher::OnSwitchUIContainer);
    Signals::Subscribe<SwipeSignal>(*this, &UIContainersSwitcher::OnSwipeDetected);
    Signals::Subscribe<SkipLocationsAnimationSignal>(
        *this, [this](const SkipLocationsAnimationSignal& signal) { _skipAnimation = signal.skip; });
    Signals::Subscribe<SlotAnimationStateSignal>(
        *this, [this](const SlotAnimationStateSignal& signal) { _slotAnimation = signal.playing; });
    Signals::Subscribe<TutorialEventFiredSignal>(*this, &UIContainersSwitcher::OnTutorialEvent);
}

void UIContainersSwitcher::MoveTo(ContainerType containerType, Seconds duration, Seconds delay) {
    if (containerType == _currentContainer) {
        return;
    }
    if (locationBlock && !locationBlock->IsLocationAvailable(containerType)) {
        // A refused move is told, so that the swipe or the tap is not taken for a fault.
        Signals::Fire(DailyBonusLockedSignal{});
        return;
    }
    Node* target = FindContainer(containerType);
    if (target == nullptr) {
        Log::Info("Container type {} NOT FOUND", static_cast<int>(containerType));
        return;
    }
    // The target must be active before the slide, since it comes into view during it; the
    // container being left stays active until FinishMove.
    target->SetActive(true);
    // Recorded before the signal is fired, so that a listener asking CurrentContainer() gets the
    // new one. The old value travels in the callback, as the member no longer holds it when the
    // move ends.
    const ContainerType from = std::exchange(_currentContainer, containerType);
    if (duration > 0s) {
        AudioCommands::Play(switchSound, ClipType::Fx, SwitchVolume);
    }
    // Without this, going from A to B and straight back to A would let the first move's callback
    // deactivate A, the container being returned to.
    _sequence.Kill();
    Signals::Fire(UIContainerSwitchSignal{false, containerType});
    _sequence =
        AnimateMove(target->AnchorMin().x, duration, delay).OnComplete(*this, [this, from] { FinishMove(from); });
}

// Neighbours follow the enumerators' numbers: from 1, a displacement of -1 asks for 0. A step past
// either end gives a value that no entry holds, so MoveTo stays put.
void UIContainersSwitcher::SwitchContainer(int displacement) {
    MoveTo(static_cast<ContainerType>(static_cast<int>(_currentContainer) + displacement), moveDuration, moveDelay);
}

Node* UIContainersSwitcher::FindContainer(ContainerType type) const {
    const auto found = std::ranges::find(uiContainers, type, &Container::type);
    return found != uiContainers.end() ? found->container.Get() : nullptr;
}

// The strip's anchors are the negated position: for a target whose left anchor is 1, they become
// -1 and 0, which shifts the strip left by one parent's width.
Tween UIContainersSwitcher::AnimateMove(float endValue, Seconds duration, Seconds delay) {
    const auto screenInView = [this] { return -strip->AnchorMin().x; };
    const auto showScreen = [this](float screen) { strip->SetAnchors({-screen, 0.0F}, {1.0F - screen, 1.0F}); };
    if (duration <= 0s && delay <= 0s) {
        showScreen(endValue);
    }
    // Returned even after an instant placement, because MoveTo hangs FinishMove on it.
    // _skipAnimation drops the duration but keeps the delay, and MoveTo still plays the sound, as
    // it tests the duration it was given.
    return Tween::To(*this, screenInView, showScreen, endValue, _skipAnimation ? 0s : duration)
        .SetDelay(delay)
        .SetEase(moveEase);
}

void UIContainersSwitcher::FinishMove(ContainerType from) {
    if (Node* left = FindContainer(from)) {
        left->SetActive(false);
    }
    Signals::Fire(UIContainerSwitchSignal{true, _currentContainer});
    onAnimationComplete.Raise();
}

void UIContainersSwitcher::OnSwipeDetected(const SwipeSignal& signal) {
    const bool sideways = signal.value == Direction::Left || signal.value == Direction::Right;
    if (sideways && !_blocker && !_slotAnimation) {
        SwitchContainer(signal.value == Direction::Right ? 1 : -1);
    }
}

// Unlike a swipe, this heeds neither _blocker nor _slotAnimation; only MoveTo's own checks can
// refuse it.
void UIContainersSwitcher::OnSwitchUIContainer(const SwitchUIContainerSignal& signal) {
    MoveTo(signal.container, signal.immediately ? 0s : moveDuration, signal.immediately ? 0s : moveDelay);
}

void UIContainersSwitcher::OnTutorialEvent(const TutorialEventFiredSignal& signal) {
    if (const auto* option = signal.tutorialEvent.Options().Find<ForceSwitchLocation>()) {
        MoveTo(option->type, 0s, 0s);
    }
}

}  // namespace hollyfen
