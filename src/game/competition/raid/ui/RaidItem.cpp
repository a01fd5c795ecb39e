/*
 * Plays the search of a single spot. A touch only raises onItemClick; whoever accepts the pick
 * answers with Activate, which runs the arm and then shows the find or the failure. Activate sets
 * _activated at its start, and from then on touches are ignored.
 */
#include "game/competition/raid/ui/RaidItem.h"

#include "core/async/Wait.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(RaidItem);

void RaidItem::Describe(Fields& fields) {
    fields("defaultImage", defaultImage);
    fields("successImage", successImage);
    fields("failImage", failImage);
    fields("arm", arm);
    fields("particles", particles);
    fields("particlesInterval", particlesInterval);
    fields("searchAudio", searchAudio);
    fields("failAudio", failAudio);
    fields("successAudio", successAudio);
    fields("checkMarkAudio", checkMarkAudio);
}

Task<> RaidItem::Activate(bool success, bool money) {
    _activated = true;
    defaultImage->SetActive(false);
    arm->SetActive(true);
    AudioCommands::Play(searchAudio);
    // Scheduled before the arm is awaited, so this delay runs alongside its animation. Particles
    // appear for money only; a chest or a costume piece gets the sound alone.
    if (success) {
        CallAfter(*this, particlesInterval, [this, money] {
            particles->SetActive(money);
            AudioCommands::Play(successAudio);
        });
    }
    co_await arm->Play("animation");

    arm->SetActive(false);
    Node& outcome = success ? *successImage : *failImage;
    outcome.SetActive(true);
    // The pop is not awaited. A failure sounds at once, a find only when its pop has ended.
    const Tween pop = PopScale(outcome, PopPeak, 0.27s, 0.2s);
    if (success) {
        pop.OnComplete(*this, [this] { AudioCommands::Play(checkMarkAudio); });
    } else {
        AudioCommands::Play(failAudio);
    }
}

void RaidItem::OnPointerDown(const PointerEvent& /*event*/) {
    // A touch does not use the spot up: if the pick is refused, the spot can be touched again.
    if (!_activated) {
        onItemClick.Raise(*this);
    }
}

}  // namespace hollyfen
