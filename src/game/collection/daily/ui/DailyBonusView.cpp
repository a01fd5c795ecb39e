/*
 * Turns the wheel on screen and drives `DailyBonusManager` through each spin. A click has the
 * manager draw and record the result first; the tween then only brings the wheel to that sector,
 * and its end starts the coin animation, whose callbacks pay the coins and close the spin. Panels,
 * bulbs and timer are not set by the click but follow the manager's state signal through
 * `UpdateState`. Sounds, coin shower and skin change run as tasks of their own beside this.
 */
#include "game/collection/daily/ui/DailyBonusView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/collection/daily/DailyBonusManager.h"
#include "game/collection/daily/ui/LightBulbs.h"
#include "game/collection/daily/ui/RewardView.h"
#include "game/collection/daily/ui/SpinPanel.h"
#include "game/common/SlotSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

constexpr float CircleAngle = 360.0F;
constexpr Seconds CoinShowerTime = 2.5s;
constexpr Seconds WheelFadeTime = 0.3s;

}  // namespace

HOLLYFEN_COMPONENT(DailyBonusView);

void DailyBonusView::Describe(Fields& fields) {
    fields("wheel", wheel);
    fields("rewardTemplate", rewardTemplate);
    fields("rewardsHolder", rewardsHolder);
    fields("spinForFreePanel", spinForFreePanel);
    fields("spinPurchasePanel", spinPurchasePanel);
    fields("collectPanel", collectPanel);
    fields("spinPurchaseButton", spinPurchaseButton);
    fields("bulbs", bulbs);
    fields("priceText", priceText);
    fields("defaultPurchaseText", defaultPurchaseText);
    fields("connectionLostPurchaseText", connectionLostPurchaseText);
    fields("spinsCount", spinsCount);
    fields("spinDuration", spinDuration);
    fields("direction", direction);
    fields("curve", curve);
    fields("moneyParticles", moneyParticles);
    fields("skeletonGraphic", skeletonGraphic);
    fields("wheelCanvasGroup", wheelCanvasGroup);
    fields("spinStartAudio", spinStartAudio);
    fields("spinLoopAudio", spinLoopAudio);
    fields("spinOutAudio", spinOutAudio);
    fields.Method("OnSpinCurrencyButtonClicked", *this, &DailyBonusView::OnSpinCurrencyButtonClicked);
}

void DailyBonusView::OnCreated() {
    // The sector views must exist before `UpdateState`, which writes amounts into them when the
    // wheel is idle.
    CreateRewards();
    UpdateState(_dailyBonus->State());

    spinForFreePanel->onButtonClicked.Add(*this, &DailyBonusView::OnSpinButtonClicked);
    spinPurchaseButton->Init(std::string(DailyBonusManager::DailyBonusPurchaseId));
    spinPurchaseButton->onPurchaseComplete.Add(*this, &DailyBonusView::OnSpinButtonClicked);
    collectPanel->onButtonClicked.Add(*this, [this] { _dailyBonus->Collect(); });
    collectPanel->Show(false);

    Signals::Subscribe<DailyBonusRewardCollectedSignal>(*this, &DailyBonusView::ApplyReward);
    Signals::Subscribe<DailyBonusStateUpdatedSignal>(
        *this, [this](const DailyBonusStateUpdatedSignal& signal) { UpdateState(signal.value); });
    Signals::Subscribe<DailyBonusUpdatedRewardsSignal>(*this, &DailyBonusView::UpdateRewards);
}

// The connection is polled each frame, and the price gives way to the notice while the device is
// offline.
void DailyBonusView::OnUpdate() {
    const bool online = Device::Current().isOnline;
    defaultPurchaseText->SetActive(online);
    priceText->SetActive(online);
    connectionLostPurchaseText->SetActive(!online);
}

void DailyBonusView::CreateRewards() {
    // Sized before the loop, because `GetAngleForSector` divides the circle by the number of
    // entries.
    _rewards.resize(_dailyBonus->Config().rewards.size());
    for (int sector = 0; auto& reward : _rewards) {
        reward = rewardTemplate.Instantiate<RewardView>(*rewardsHolder);
        reward->GetNode().SetRotation(GetAngleForSector(sector++));
    }
    UpdateRewards();
}

void DailyBonusView::UpdateRewards() const {
    for (int sector = 0; const auto& reward : _rewards) {
        reward->SetAmount(_dailyBonus->GetRewardAmount(sector++), true);
    }
}

void DailyBonusView::UpdateState(DailyBonusState state) {
    // The old state is kept for the test below, which tells a spin just collected from a wheel
    // that was already waiting.
    const DailyBonusState previous = std::exchange(_currentState, state);
    if (state == DailyBonusState::Default) {
        ShowTimer(false);
        return;
    }
    const bool spinning = state == DailyBonusState::Spinning;
    spinning ? bulbs->PlayIdle() : bulbs->Stop();
    spinForFreePanel->SetInteractable(!spinning);
    spinPurchasePanel->SetInteractable(!spinning);
    // Just one of the two panels shows while the wheel is idle. A spin leaves panels and amounts
    // as they are: refreshed now, a free spin's sectors would show the paid amounts.
    if (state == DailyBonusState::IdleFree || state == DailyBonusState::IdleTimer) {
        spinForFreePanel->Show(state == DailyBonusState::IdleFree);
        spinPurchasePanel->Show(state == DailyBonusState::IdleTimer);
        UpdateRewards();
    }
    // The skin changes only when a collected spin leads back to the wait, not when the view opens
    // on a waiting wheel.
    if (state == DailyBonusState::IdleTimer && previous == DailyBonusState::Collect) {
        ChangeSkinAnimation();
    }
    ShowTimer(state == DailyBonusState::IdleTimer);
}

void DailyBonusView::ShowTimer(bool shown) {
    // The purchase panel may have no timer, and then there is nothing to start or stop.
    Countdown* timer = spinPurchasePanel->Timer();
    if (timer == nullptr) {
        return;
    }
    // Asking for the time left may end the wait and change the state, so this comes last.
    if (!shown) {
        timer->Stop();
    } else if (!timer->IsRunning()) {
        timer->Follow([this] { return _dailyBonus->GetTimeLeft(); });
    }
}

float DailyBonusView::GetAngleForSector(int index) const {
    if (index < 0 || index >= std::ssize(_rewards)) {
        Log::Error("[GetAngleForSector] index = {} is OUT OF RANGE in count = {}", index, _rewards.size());
        return -1.0F;
    }
    // With 8 sectors the step is 45 degrees, so sector 3 stands at 135.
    return CircleAngle / static_cast<float>(_rewards.size()) * static_cast<float>(index);
}

void DailyBonusView::OnSpinButtonClicked() {
    // Draws and prices the spin while the state is still idle; `Spin` must come after it.
    const int sector = _dailyBonus->RewardIndex();
    _dailyBonus->Spin();
    Signals::Fire(BlockMainUISignal{true});

    const float turns = static_cast<float>(spinsCount) * CircleAngle;
    // A tween still running would go on writing its own rotation over the one set next.
    _sequence.Kill();
    // Drops whole turns left from the last spin without a visible jump: 1935 becomes 135. The
    // target below is an angle of its own, not an addition, so the leftover turns would otherwise
    // shorten the next spin.
    wheel->SetRotation(std::fmod(wheel->Rotation(), CircleAngle));
    // Five turns to sector 3 of 8 make 135 + 1800 = 1935 degrees, signed by `direction`.
    _sequence = Tween::Rotate(*wheel, (GetAngleForSector(sector) + turns) * static_cast<float>(direction), spinDuration)
                    .SetEase(curve)
                    .OnComplete(*this, [this] {
                        // Moves the manager to `Collect` before the reward plays; the change of
                        // skin later depends on having passed through that state.
                        _dailyBonus->SpinFinished();
                        ApplyReward();
                    });
    PlaySpinAudio(spinDuration);
}

// Bound by name in `Describe`. The spin is the same as a free one, priced by the manager's state;
// only the signal sets it apart.
void DailyBonusView::OnSpinCurrencyButtonClicked() {
    OnSpinButtonClicked();
    Signals::Fire<PaidDailyBonusSignal>();
}

void DailyBonusView::ApplyReward() {
    Signals::Fire(BlockMainUISignal{false});
    // Not awaited: the particles fall while the coin animation below starts.
    ShowerCoins();
    Signals::Fire<CollectDailyBonusSignal>();
    // The first callback closes the spin and the second pays the owed coins. The amount is the one
    // fixed at the draw, since `GetRewardAmount` would price a free spin as a paid one by now.
    GetManager<SlotOverlays>().coins->StartAnimation(Guarded(*this, [this] { _dailyBonus->Collect(); }),
                                                     Guarded(*this, [this] { _dailyBonus->ApplyReward(); }),
                                                     {.amount = _dailyBonus->RewardAmount(), .blockUI = false});
}

Task<> DailyBonusView::PlaySpinAudio(Seconds duration) {
    AudioCommands::Play(spinStartAudio);
    co_await Delay(spinStartAudio.Length());
    StopAction stopLoop;
    // `stopLoop` is filled here and is what ends the loop before the closing sound.
    AudioCommands::PlayLoop(spinLoopAudio, stopLoop);
    co_await Delay(duration - spinOutAudio.Length());
    stopLoop();
    AudioCommands::Play(spinOutAudio);
}

Task<> DailyBonusView::ShowerCoins() {
    moneyParticles->SetActive(true);
    co_await Delay(CoinShowerTime);
    moneyParticles->SetActive(false);
    // Lifts the block that `DailyBonusButton` keeps while an animation plays.
    Signals::Fire(SlotAnimationStateSignal{false});
}

Task<> DailyBonusView::ChangeSkinAnimation() {
    skeletonGraphic->SetActive(true);
    skeletonGraphic->SetSkin(std::string_view("0"));
    // Not awaited, so the wheel fades out while the "change" animation is already playing over it.
    Tween::Fade(*wheelCanvasGroup, 0.0F, WheelFadeTime);
    co_await skeletonGraphic->Play("change");
    // Awaited, unlike the fade before it, so that the skeleton is hidden only once the wheel is
    // fully back.
    co_await Tween::Fade(*wheelCanvasGroup, 1.0F, WheelFadeTime);
    skeletonGraphic->SetActive(false);
}

}  // namespace hollyfen
