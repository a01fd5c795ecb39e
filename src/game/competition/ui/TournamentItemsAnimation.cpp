/*
 * Plays the points badge as a coroutine: image and text pop up in turn, two lights beat meanwhile,
 * then everything fades. Starts may overlap on the same nodes, so a shared count of running plays
 * decides which one hides the badge and reports completion.
 */
#include "game/competition/ui/TournamentItemsAnimation.h"

#include <vector>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr float TextPeak = 1.3F;
constexpr float LightHigh = 1.2F;
constexpr float LightLow = 0.8F;
constexpr Seconds LightBeat = 0.5s;
constexpr Seconds FadeOut = 1s;

}  // namespace

void TournamentItemsAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("tournamentImage", tournamentImage);
    fields("tournamentText", tournamentText);
    fields("fxLight1", fxLight1);
    fields("fxLight2", fxLight2);
}

// Neither callback is passed on or called, and the play is not awaited.
void TournamentItemsAnimation::StartAnimation(Action /*callback*/, Action /*addRewardCallback*/,
                                              Parameters parameters) {
    Animate(std::move(parameters), {});
}

Task<> TournamentItemsAnimation::Animate(Parameters parameters, Action /*addRewardCallback*/) {
    ++_running;
    for (Node* light : {fxLight1.Get(), fxLight2.Get()}) {
        light->SetScale(Vec2::All(1.0F));
    }
    // An earlier play leaves image and text at alpha 0, so scale and alpha are both reset before
    // the badge is shown.
    tournamentImage->GetNode().SetScale(Vec2::All(0.0F));
    tournamentText->GetNode().SetScale(Vec2::All(0.0F));
    tournamentImage->SetAlpha(1.0F);
    tournamentText->SetAlpha(1.0F);
    tournamentText->SetText(FormatGain(parameters.amount));
    SetActive(true);

    std::vector<Sequence> pulses;
    for (Node* light : {fxLight1.Get(), fxLight2.Get()}) {
        const Sequence& pulse = pulses.emplace_back(*this);
        pulse.Append(Tween::Scale(*light, LightHigh, LightBeat)).Append(Tween::Scale(*light, LightLow, LightBeat));
        // Loops without end, one beat up and one down per second, so each play must kill its own
        // pulses below.
        pulse.SetLoops(Tween::Forever);
    }
    co_await Sequence(*this)
        .Append(PopScale(tournamentImage->GetNode(), PopPeak, 0.2s, 0.1s))
        .Append(PopScale(tournamentText->GetNode(), TextPeak, 0.4s, 0.2s));
    // Both fades last one second, so awaiting the image's covers the text's too.
    Tween::Fade(*tournamentText, 0.0F, FadeOut);
    co_await Tween::Fade(*tournamentImage, 0.0F, FadeOut);
    for (const Sequence& pulse : pulses) {
        pulse.Kill();
    }
    // If a second start comes during the first, the count is 2; the first to end leaves 1 and the
    // badge stays, the last reaches 0 and hides it.
    if (--_running == 0) {
        SetActive(false);
        OnComplete();
    }
}

HOLLYFEN_COMPONENT(TournamentItemsAnimation);

}  // namespace hollyfen
