/*
 * Moves two halves over the screen and apart again, with one value for both: an opening of 1 puts
 * them out of the way and 0 shuts them.
 */
#include "game/competition/raid/ui/Shutters.h"

#include "core/async/Wait.h"
#include "engine/tween/Tween.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

/// Of a half's own height, and a little more for the ornament on its edge.
constexpr float Travel = 1.3F;

}  // namespace

HOLLYFEN_COMPONENT(Shutters);

void Shutters::Describe(Fields& fields) {
    fields("blinkItemTop", blinkItemTop);
    fields("blinkItemBottom", blinkItemBottom);
    fields("closedAudio", closedAudio);
}

Task<> Shutters::Blink(Seconds pause, Action whileClosed, Seconds closeTime, Seconds openTime) {
    // Set before the node is shown, or the halves could appear where the last run left them.
    SetOpening(1.0F);
    SetActive(true);
    co_await Tween::Progress(*this, closeTime, [this](float t) { SetOpening(1.0F - t); });
    AudioCommands::Play(closedAudio);
    co_await Delay(pause);
    whileClosed();
    co_await Tween::Progress(*this, openTime, [this](float t) { SetOpening(t); });
    SetActive(false);
}

void Shutters::SetOpening(float opening) const {
    // A half 1000 high stands at 1300 when open, 650 midway and 0 when shut.
    blinkItemTop->SetPosition({0.0F, blinkItemTop->Size().y * Travel * opening});
    blinkItemBottom->SetPosition({0.0F, -blinkItemBottom->Size().y * Travel * opening});
}

}  // namespace hollyfen
