/*
 * Keeps a slider and its text in step with the wallet's Gold, and plays out the jackpots that a
 * full bar earns. Wallet updates go through `UpdateValue` to a short slide, and a new highest
 * location resets the bar through `UpdateMaximum`. `AddReward` takes over while jackpots are paid:
 * `_paying` then holds wallet updates back, and `_prevValue` is brought up to date when it ends.
 * `_motion` holds the one slide in progress, which each new slide replaces.
 */
#include "game/slot/ui/counters/JackpotProgressBar.h"

#include <utility>

#include "core/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/LocationSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SlotBranchTable.h"
#include "game/common/SpinOutcome.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/CountUp.h"
#include "game/slot/GoldJackpot.h"

namespace hollyfen {
namespace {

// The target is the location level times this, so level 3 needs 30 Gold.
constexpr int GoldPerLevel = 10;
/// The bar swings past its value by this much of its length.
constexpr float Overshoot = 1.0F / 20.0F;
constexpr Seconds OvershootTime = 0.2s;
constexpr Seconds SettleTime = 0.1s;
constexpr Seconds SlowOvershootTime = 0.5s;
constexpr Seconds SlowSettleTime = 0.2s;
constexpr Seconds ShakeTime = 0.3s;
constexpr Vec2 ShakeStrength = Vec2::All(20.0F);

}  // namespace

HOLLYFEN_COMPONENT(JackpotProgressBar);

void JackpotProgressBar::Describe(Fields& fields) {
    fields("slider", slider);
    fields("progressText", progressText);
    fields("progressAlias", progressAlias);
    fields("liftedOrder", liftedOrder);
}

void JackpotProgressBar::OnCreated() {
    // This must come before `UpdateMaximum`, whose instant `SetValue` moves the node to
    // `_startPosition`.
    _startPosition = GetNode().Position();
    UpdateMaximum();
    Signals::Subscribe<TavelWalletUpdate>(*this, [this](const TavelWalletUpdate& update) {
        if (update.currencyType == TavelCurrencyType::Gold) {
            UpdateValue();
        }
    });
    Signals::Subscribe<JackpotRewardSignal>(*this, &JackpotProgressBar::AddReward);
    Signals::Subscribe<MaxLocationUpdatedSignal>(*this, &JackpotProgressBar::UpdateMaximum);
}

void JackpotProgressBar::OnUpdate() {
    // Only the alpha changes. The node stays active, so `UpdateValue`, which skips inactive nodes,
    // keeps the hidden bar current.
    GetNode().SetAlpha(SlotBranchTable::Runs(SlotMachineItem::Event) ? 0.0F : 1.0F);
}

BigInteger JackpotProgressBar::Reward() const {
    return JackpotPerBet(GetManager<ISlotRewardProvider>(), _locationsController->PlayerLocationLevel());
}

float JackpotProgressBar::CurrentValue() const {
    return slider->Value();
}

// The instant path also puts the node back, since a killed shake may have left it off its place.
// With a maximum of 30, an animated call with 35 changes neither bar nor text.
void JackpotProgressBar::SetValue(int value, bool instant) {
    if (instant) {
        _motion.Kill();
        GetNode().SetPosition(_startPosition);
        slider->SetValue(static_cast<float>(value));
        WriteProgress(value);
    } else if (value <= _maxValue) {
        Slide(value, OvershootTime, SettleTime);
        WriteProgress(value);
    }
}

// The text counts for 0.5 s + 0.2 s, as long as the slide takes, and the tween of that count is
// returned for callers to await.
Tween JackpotProgressBar::StartAnimation(int endValue) {
    const auto from = static_cast<int>(CurrentValue());
    Slide(endValue, SlowOvershootTime, SlowSettleTime);
    return CountUp(*this, from, endValue, SlowOvershootTime + SlowSettleTime,
                   [this](const BigInteger& value) { WriteProgress(value); });
}

void JackpotProgressBar::OverrideSorting(bool enable) const {
    GetNode().SetSortingOrder(enable ? std::optional(liftedOrder) : std::nullopt);
}

void JackpotProgressBar::UpdateMaximum() {
    _maxValue = _locationsController->PlayerLocationLevel() * GoldPerLevel;
    slider->SetMaxValue(static_cast<float>(_maxValue));
    // Taking the current Gold as the previous value keeps the next wallet update from seeing a
    // change that is already drawn.
    _prevValue = Gold();
    SetValue(_prevValue, true);
}

void JackpotProgressBar::UpdateValue() {
    // `std::exchange` stores the new Gold and yields the old: with 12 stored and 15 in the wallet,
    // 12 differs from 15 and the bar slides. While paying or inactive the check stops earlier and
    // `_prevValue` keeps its old value.
    if (!_paying && GetNode().IsActive() && std::exchange(_prevValue, Gold()) != Gold()) {
        SetValue(Gold(), false);
    }
}

int JackpotProgressBar::Gold() const {
    return _wallet->GetCurrency(TavelCurrencyType::Gold).ToInt32Clamped();
}

// The bar runs past the target and settles back. With a maximum of 40, going from 10 to 20 swings
// to 22 first, and going from 20 to 10 swings to 8.
void JackpotProgressBar::Slide(int value, Seconds overshootTime, Seconds settleTime) {
    const float target = static_cast<float>(value);
    // The two comparisons give 1 when rising, -1 when falling and 0 when the value stays, which
    // leaves out the overshoot.
    const auto direction = static_cast<float>((target > slider->Value()) - (target < slider->Value()));
    _motion.Kill();
    GetNode().SetPosition(_startPosition);
    _motion = Sequence(*this)
                  .Append(slider->TweenTo(target + direction * Overshoot * slider->MaxValue(), overshootTime))
                  .Append(slider->TweenTo(target, settleTime))
                  .Insert(0s, Tween::Shake(*this, ShakeTime, ShakeStrength));
}

void JackpotProgressBar::WriteProgress(const BigInteger& value) const {
    progressText->SetText(FormatText(progressAlias, value, _maxValue));
}

// `signal` is taken by value, because its callback is needed after the coroutine has been
// suspended.
Task<> JackpotProgressBar::AddReward(JackpotRewardSignal signal) {
    // The bars are taken from the wallet at once; the bar empties one at a time, with the overlays.
    _paying = true;
    // `_paying` is set around this call so that wallet updates raised by taking the Gold don't
    // slide the bar down before the jackpots are shown.
    const GoldJackpotPayout payout = TakeGoldJackpots(_maxValue, Reward());
    _paying = false;
    if (!payout.jackpots.empty()) {
        _paying = true;
        // For two jackpots at a maximum of 30, the bar fills to 30 and drops to 0 twice, each time
        // with an overlay that pays one debt.
        for (const OwedRewards::Debt jackpot : payout.jackpots) {
            co_await StartAnimation(_maxValue);
            Signals::Fire(BlockMainUISignal{true});
            co_await GetManager<SlotOverlays>().jackpot->Play({payout.reward},
                                                              Guarded(*this, [jackpot] { OwedRewards::Pay(jackpot); }));
            SetValue(0, true);
        }
        _paying = false;
        // Updates were ignored during the payout, so the stored value is renewed here before the
        // bar slides from 0 to the Gold that is left.
        _prevValue = Gold();
        StartAnimation(Gold());
        Signals::Fire(BlockMainUISignal{false});
    }
    // The callback runs without any jackpot too, so the sender can rely on it to go on.
    RunIfSet(signal.callback);
}

}  // namespace hollyfen
