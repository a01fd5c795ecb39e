/*
 * Runs the big win show as one coroutine: reset, background, headline and counting amount, a pause
 * to read, then the hiding. The pop and fade tweens run beside the count as a stored sequence, so
 * that a tap can finish them at once. Two flags mark the pause as the only time when a tap counts,
 * and a third carries the tap to the waiting coroutine.
 */
#include "game/events/bonusslot/ui/BonusSlotBigWinAnimation.h"

#include "core/async/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/CountUp.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds ShowTime = 0.5s;
constexpr Seconds ReadTime = 1s;
constexpr Seconds BackgroundHideTime = 0.3s;
constexpr Seconds LabelGrowTime = 1s;
constexpr Seconds AmountDelay = 0.3s;

}  // namespace

HOLLYFEN_COMPONENT(BonusSlotBigWinAnimation);

void BonusSlotBigWinAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("moneyScaleDuration", moneyScaleDuration);
    fields("scaleDuration", scaleDuration);
    fields("scaleDownDuration", scaleDownDuration);
    fields("bigWinLabel", bigWinLabel);
    fields("winAmountText", winAmountText);
    fields("moneyParticles", moneyParticles);
    fields("greenFader", greenFader);
    fields("bigWinTextFader", bigWinTextFader);
    fields("moneyFader", moneyFader);
    fields("rays", rays);
    fields("rewardAudio", rewardAudio);
}

Task<> BonusSlotBigWinAnimation::Animate(Parameters parameters, Action addRewardCallback) {
    // The same object can play again, so flags, scales and alphas left by an earlier show are
    // reset before anything becomes visible.
    _startHiding = false;
    _startDelay = false;
    _skip = false;
    bigWinLabel->SetScale(0.0F);
    winAmountText->GetNode().SetScale(0.0F);
    winAmountText->SetText(FormatCounter(0));
    for (Image* fader : {&*greenFader, &*bigWinTextFader, &*moneyFader}) {
        fader->SetAlpha(0.0F);
    }
    rays->SetAlpha(0.0F);
    moneyParticles->SetActive(false);
    Signals::Fire(BlockMainUISignal{true});

    AudioCommands::Play(rewardAudio);
    co_await Show(ShowTime);
    moneyParticles->SetActive(true);
    _sequence = ShowTexts();
    const BigInteger amount = parameters.amount;
    // The background's time comes out of the count's: with the defaults, 1.5 s - 0.5 s leaves 1 s
    // of counting.
    co_await CountUp(*this, 0, amount, moneyScaleDuration - ShowTime,
                     [this](const BigInteger& shown) { winAmountText->SetText(FormatCounter(shown)); });
    // Runs once the full amount is on screen and before the pause, so a tap cannot skip it.
    RunIfSet(addRewardCallback);
    _startDelay = true;
    co_await WaitUntil([this] { return _skip; }, ReadTime);
    co_await Hide();
    Signals::Fire(BlockMainUISignal{false});
}

Sequence BonusSlotBigWinAnimation::ShowTexts() const {
    Sequence texts(*this);
    texts.Append(PopScale(*bigWinLabel, scaleDuration, LabelGrowTime, PopCurve::Elastic(1.2F, 0.6F)));
    texts.Join(Tween::Fade(*bigWinTextFader, 0.5F, 0.2s));
    texts.Join(Tween::Fade(*greenFader, 1.0F, 0.5s).SetEase(Ease::Linear));
    texts.Join(Tween::Fade(*rays, 1.0F, scaleDownDuration));
    // Starts 0.3 s into the sequence and lasts 1.5 s by default, to 1.8 s. The count ends at 1 s,
    // so a tap early in the pause can find this pop still running.
    texts.Insert(AmountDelay,
                 PopScale(winAmountText->GetNode(), scaleDuration, moneyScaleDuration, PopCurve::Elastic(1.0F, 1.0F)));
    texts.Insert(AmountDelay, Tween::Fade(*moneyFader, 0.5F, 0.2s));
    return texts;
}

Task<> BonusSlotBigWinAnimation::Hide() {
    _startHiding = true;
    Sequence hide(*this);
    hide.Append(Tween::Scale(*bigWinLabel, 0.0F, scaleDownDuration).SetEase(Ease::InCubic));
    hide.Join(Tween::Scale(winAmountText->GetNode(), 0.0F, scaleDownDuration).SetEase(Ease::InCubic));
    hide.Join(Tween::Fade(*greenFader, 0.0F, 0.5s).SetEase(Ease::Linear));
    for (Image* fader : {&*bigWinTextFader, &*moneyFader}) {
        hide.Join(Tween::Fade(*fader, 0.0F, scaleDownDuration));
    }
    hide.Join(Tween::Fade(*rays, 0.0F, scaleDownDuration));
    // Waits for the longest tween, by default the green fader's 0.5 s, and only then fades the
    // background for another 0.3 s.
    co_await hide;
    co_await FadeBackground(BackgroundHideTime);
    moneyParticles->SetActive(false);
    _startHiding = false;
    _startDelay = false;
}

void BonusSlotBigWinAnimation::OnBackgroundClicked() {
    if (_startHiding || !_startDelay) {
        return;
    }
    // Jumps the remaining tweens to their end first; otherwise they would still drive the same
    // scales and alphas while Hide shrinks them.
    _sequence.Complete();
    _skip = true;
}

}  // namespace hollyfen
