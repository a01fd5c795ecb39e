/*
 * Plays the jackpot's coin win in three stages that Animate awaits in turn: the presentation with
 * its count-up, the wait for a tap, and the collecting flight. Before them it resets the nodes,
 * since a former run leaves them shrunk or faded, and picks the headline for the current language.
 * The overlay does not add the coins itself: it hands the caller's callback to the wallet view.
 */
#include "game/slot/ui/overlays/SlotJackpotMoneyAnimation.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ui/RewardFlight.h"
#include "game/common/ui/WalletViewItem.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/CountUp.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/slot/ui/overlays/SlotMoneyAnimation.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds CountTime = 2s;
// Present brings the amount to this scale, and Count grows it to full size while the number runs.
constexpr float AmountStartScale = 0.8F;
constexpr float MoneyFaderAlpha = 0.5F;

}  // namespace

HOLLYFEN_COMPONENT(SlotJackpotMoneyAnimation);

void SlotJackpotMoneyAnimation::AnimationOptions::Describe(Fields& fields) {
    fields("animation", name);
    fields("loop", loop);
}

void SlotJackpotMoneyAnimation::LanguageHeadline::Describe(Fields& fields) {
    fields("language", language);
    fields("skeleton", skeleton);
}

void SlotJackpotMoneyAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("header", header);
    fields("headerAnimation", headerAnimation);
    fields("startAnimation", startAnimation);
    fields("idleAnimation", idleAnimation);
    fields("headlines", headlines);
    fields("fader", fader);
    fields("moneyPack", moneyPack);
    fields("fxLight", fxLight);
    fields("moneyAmount", moneyAmount);
    fields("moneyFader", moneyFader);
    fields("tapToContinue", tapToContinue);
    fields("moneyParticles", moneyParticles);
    fields("goldParticles", goldParticles);
    fields("flight", flight);
    fields("flyTargetKey", flyTargetKey);
    fields("walletView", walletView);
    fields("adDelay", adDelay);
    fields("rewardAudio", rewardAudio);
    fields("countAudio", countAudio);
}

Task<> SlotJackpotMoneyAnimation::Animate(Parameters parameters, Action addRewardCallback) {
    moneyAmount->SetText("0");
    moneyPack->SetActive(true);
    // These parts start at nothing, and Present scales them up one by one.
    for (Node* part : {&*header, &*moneyPack, &moneyAmount->GetNode(), &*tapToContinue}) {
        part->SetScale(0.0F);
    }
    // Collect leaves the light at half size, so it has to be restored for the next run.
    fxLight->SetScale(1.0F);
    fader->SetAlpha(0.0F);
    moneyFader->SetAlpha(0.0F);
    SetupAnimations();
    AudioCommands::Play(rewardAudio);

    // The tap is waited for only after the whole presentation, which ends with the prompt for it.
    co_await Present(parameters.amount);
    co_await WaitForTap();
    co_await Collect(addRewardCallback);
}

void SlotJackpotMoneyAnimation::SetupAnimations() {
    // Without the headline's animation the error is logged and the rest of the overlay still
    // plays.
    if (!headerAnimation) {
        Log::Error("[SetupAnimations] Component {} is NULL", "headerAnimation");
        return;
    }
    // Remembered on the first run only, before a language's skeleton can take its place. Later the
    // component may hold a translated one, which would be the wrong fallback.
    if (!_ownHeadline) {
        _ownHeadline = headerAnimation->GetSkeleton();
    }
    const auto own = std::ranges::find(headlines, Translation::Current().LanguageCode(), &LanguageHeadline::language);
    // A language without an entry gets the component's own headline.
    const SkeletonAsset& headline = own != headlines.end() ? own->skeleton : _ownHeadline;
    // Swapped only if it differs, and before the animations are set, because those have to play on
    // the new skeleton.
    if (headerAnimation->GetSkeleton() != headline) {
        headerAnimation->SetSkeleton(headline);
    }
    headerAnimation->SetAnimation(0, startAnimation.name, startAnimation.loop);
    // Queued on the same track, so the idle animation follows the start animation.
    headerAnimation->AddAnimation(0, idleAnimation.name, idleAnimation.loop);
}

// The steps overlap on purpose: the header starts to pop at 0.5 s, and at 0.7 s the coin pack and
// the fader join in. The coin shower runs from the end of the dimming to the end of the count, and
// the prompt comes last.
Tween SlotJackpotMoneyAnimation::Present(const BigInteger& amount) {
    return Sequence(*this)
        .Append(Show(0.5s))
        .AppendCallback([this] { SetShower(true); })
        .Append(PopScale(*header, PopPeak, 0.2s, 0.1s))
        .Insert(0.7s, PopScale(*moneyPack, PopPeak, 0.3s, 0.1s))
        .Insert(0.7s, Tween::Fade(*fader, 1.0F, 0.5s).SetEase(Ease::Linear))
        .Append(Tween::Scale(*moneyAmount, AmountStartScale, 0.2s))
        .Append(Count(amount))
        .AppendCallback([this] { SetShower(false); })
        .AppendInterval(0.1s)
        .Append(PopScale(*tapToContinue, PopPeak, 0.2s, 0.1s));
}

// The number, its growth from 0.8 to 1 and the looping sound share the same 2 s. PlayLoop is given
// the member that the last step calls to end the sound, so the loop has to start first.
Tween SlotJackpotMoneyAnimation::Count(const BigInteger& amount) {
    const auto write = [this](const BigInteger& value) { moneyAmount->SetText(FormatInFull(value)); };
    return Sequence(*this)
        .AppendCallback([this] { AudioCommands::PlayLoop(countAudio, _stopCountAudio); })
        .Append(CountUp(*this, 0, amount, CountTime, write))
        .Join(Tween::Scale(*moneyAmount, 1.0F, CountTime))
        .Join(Tween::Fade(*moneyFader, MoneyFaderAlpha, 0.2s))
        .AppendCallback([this] { _stopCountAudio(); });
}

// The amount and both faders go while the coins fly. The callback is copied into the step at
// adDelay, because that step runs after this method has returned.
Tween SlotJackpotMoneyAnimation::Collect(const Action& credit) {
    return Sequence(*this)
        .Append(flight->FlyCoins(*moneyPack, FindTagged(flyTargetKey)))
        .Join(Tween::Scale(*moneyAmount, 0.0F, 0.4s))
        .Join(Tween::Fade(*moneyFader, 0.0F, 0.4s))
        .Join(Tween::Fade(*fader, 0.0F, 0.5s))
        .Insert(0.4s, Tween::Scale(*tapToContinue, 0.0F, 0.2s))
        .Insert(0.7s, Tween::Scale(*fxLight, 0.5F, 0.3s))
        .InsertCallback(adDelay,
                        [this, credit] { walletView->CountAs({true, SlotMoneyAnimation::CreditCountTime}, credit); })
        .Append(FadeBackground(0.3s))
        .Join(Tween::Scale(*header, 0.0F, 0.3s).SetEase(Ease::InBack));
}

// Both particle systems switch together, so neither is left running when the count ends.
void SlotJackpotMoneyAnimation::SetShower(bool on) const {
    for (ParticleSystem* particles : {&*moneyParticles, &*goldParticles}) {
        if (on) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

}  // namespace hollyfen
