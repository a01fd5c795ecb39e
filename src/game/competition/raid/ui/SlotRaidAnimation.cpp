/*
 * Plays the raid's banner: lights that pulse, an icon that pops in, the tournament points if a
 * tournament runs, and then the shutters. PlayBanner picks the look and gives back a task that
 * ends when Animate hands over, which is before the animation itself is finished. Whoever awaits
 * it can therefore swap the scene while the shutters still hide it.
 */
#include "game/competition/raid/ui/SlotRaidAnimation.h"

#include "core/async/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/raid/ui/Shutters.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/SoundSignals.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds ShuttersClosedTime = 0.28s;

Tween Pulse(Node& light) {
    // A killed pulse can leave the light at some scale between, so each one starts again from full
    // size.
    light.SetScale(1.0F);
    return PopScale(light, 1.2F, 0.4s, 0.4s, 0.8F).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace

HOLLYFEN_COMPONENT(SlotRaidAnimation);

void SlotRaidAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("fxLight1", fxLight1);
    fields("fxLight2", fxLight2);
    fields("robberyIcon", robberyIcon);
    fields("shutters", shutters);
    fields("tournamentImage", tournamentImage);
    fields("tournamentText", tournamentText);
    fields("image", image);
    fields("robberySprite", robberySprite);
    fields("hackAttackSprite", hackAttackSprite);
    fields("halloweenSprite", halloweenSprite);
}

Task<> SlotRaidAnimation::PlayBanner(RaidForm form, int tournamentPoints) {
    const bool hackAttack = form == RaidForm::HackAttack;
    image->SetSprite(hackAttack ? hackAttackSprite : form == RaidForm::Masquerade ? halloweenSprite : robberySprite);
    tournamentImage->SetActive(!hackAttack);
    tournamentText->SetActive(!hackAttack);

    const Completion<> handedOver;
    // The callback holds a copy of the completion, which finishes the task returned below even
    // though this call is long over.
    StartAnimation(nullptr, [handedOver] { handedOver.Complete(); }, {tournamentPoints});
    return handedOver.GetTask();
}

Task<> SlotRaidAnimation::Animate(Parameters parameters, Action handOver) {
    tournamentText->SetText(FormatGain(parameters.amount));
    // The last run left the icon at zero scale and may have faded the tournament's image and text,
    // so both values are reset.
    for (Node* hidden : {robberyIcon.Get(), tournamentImage.Get(), &tournamentText->GetNode()}) {
        hidden->SetScale(0.0F);
        hidden->SetAlpha(1.0F);
    }
    AnimationCompleteEvent = std::move(handOver);
    _scaleLightSequence1 = Pulse(*fxLight1);
    _scaleLightSequence2 = Pulse(*fxLight2);

    co_await Show(0.2s);
    co_await PopScale(*robberyIcon, PopPeak, 0.2s, 0.1s);
    Signals::Fire(SwitchMusicSignal{MusicClip::Raid});
    const bool inTournament = GetManager<TournamentManager>().CurrentTournament() != Tournament::None;
    // Without a tournament a pause of 0.5 s stands in, so the icon stays readable before the
    // shutters close.
    co_await (inTournament ? ShowTournamentPoints() : Delay(0.5s));

    // This runs 0.28 s after the halves meet. The icon and background go first, so that they are
    // gone when the shutters open on the raid.
    co_await shutters->Blink(ShuttersClosedTime, Guarded(*this, [this] {
                                 robberyIcon->SetScale(0.0F);
                                 backgroundImage->SetAlpha(0.0F);
                                 RunIfSet(AnimationCompleteEvent);
                             }));
    // The pulses loop forever and would go on after the banner if they were not killed here.
    _scaleLightSequence1.Kill();
    _scaleLightSequence2.Kill();
}

Task<> SlotRaidAnimation::ShowTournamentPoints() {
    co_await PopScale(*tournamentImage, PopPeak, 0.1s, 0.05s);
    co_await PopScale(*tournamentText, 1.3F, 0.2s, 0.1s);
    Tween::Fade(*tournamentImage, 0.0F, 0.5s);
    Tween::Fade(tournamentText->GetNode(), 0.0F, 0.5s);
    // The two fades are not awaited; they take 0.5 s of this second, and the rest is a pause.
    co_await Delay(1s);
}

}  // namespace hollyfen
