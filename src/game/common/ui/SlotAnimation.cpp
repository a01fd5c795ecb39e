/*
 * Runs a slot's celebrations one after another and tells the SlotAnimationManager when one is on
 * screen. StartAnimation and Play both go through Run, which waits for the previous run, awaits
 * Animate, hides the node and then calls back. Show raises the manager's flag, and OnComplete
 * lowers it.
 */
#include "game/common/ui/SlotAnimation.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/SlotAnimationManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

void SlotAnimation::Describe(Fields& fields) {
    fields("backgroundImage", backgroundImage);
    fields("backgroundButton", backgroundButton);
    fields("endValue", endValue);
}

void SlotAnimation::OnCreated() {
    SetActive(false);
    backgroundButton->onClick.Add(*this, &SlotAnimation::OnBackgroundClicked);
}

// Show activates the node and Run deactivates it, so a node that is still active here marks an
// animation cut short.
void SlotAnimation::OnDestroyed() {
    // Its window was closed under it; whoever waits for a free screen must not wait for ever.
    if (GetNode().IsActive() && _slotAnimationManager) {
        OnComplete();
    }
}

void SlotAnimation::StartAnimation(Action callback, Action addRewardCallback, Parameters parameters) {
    // Each run holds the one before it, which makes a queue: a third waits for the second, and the
    // second for the first.
    _run = Run(_run, std::move(callback), std::move(addRewardCallback), std::move(parameters));
}

// The task ends through the callback, so it covers the wait for earlier runs too, and the node is
// already hidden by then.
Task<> SlotAnimation::Play(Parameters parameters, Action addRewardCallback) {
    const Completion<> finished;
    StartAnimation([finished] { finished.Complete(); }, std::move(addRewardCallback), std::move(parameters));
    return finished.GetTask();
}

// The arguments come by value, since the coroutine may wait long after its caller has returned.
Task<> SlotAnimation::Run(Task<> previousRun, Action callback, Action addRewardCallback, Parameters parameters) {
    if (previousRun.IsRunning()) {
        co_await previousRun;
    }
    co_await Animate(std::move(parameters), std::move(addRewardCallback));
    SetActive(false);
    // The flag is lowered before the callback, so whatever the callback starts finds the screen
    // free.
    OnComplete();
    RunIfSet(callback);
}

Tween SlotAnimation::Show(Seconds time) {
    _slotAnimationManager->SetAnyAnimationActive(true);
    SetActive(true);
    // Starts from clear, as the previous run may have left the background at another alpha.
    backgroundImage->SetAlpha(0.0F);
    return Tween::Fade(*backgroundImage, endValue, time).SetEase(Ease::OutCubic);
}

// The node stays active after this fade; Run hides it once Animate is done.
Tween SlotAnimation::FadeBackground(Seconds time) const {
    return Tween::Fade(*backgroundImage, 0.0F, time).SetEase(Ease::OutCubic);
}

void SlotAnimation::OnComplete() const {
    _slotAnimationManager->SetAnyAnimationActive(false);
}

Task<> SlotAnimation::WaitForTap() {
    // Each wait gets a new completion, because one that a former tap has completed would end it at
    // once.
    _tap = {};
    return _tap.GetTask();
}

std::string SlotAnimation::GetLocalizedString(const BigInteger& totalReward, std::string_view rewardTextAlias) {
    std::string text = FormatGain(totalReward);
    // Without an alias the formatted gain stands alone; otherwise it is passed to the translation
    // as its argument.
    return rewardTextAlias.empty() ? text : Translate(rewardTextAlias, text);
}

}  // namespace hollyfen
