/*
 * Animates one dice pocket: it shakes, lifts away to show the dice, comes back down, and can be
 * ringed by pulsing effects. The rest positions taken in OnCreated are where the later moves start
 * or end. Shake, Open and Put return tasks that a caller can wait for, while the ring pulse runs
 * in _pulse until ResetFx cancels it.
 */
#include "game/minigames/dice/ui/DicePocketView.h"

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

constexpr Seconds ShakeTime = 1s;
constexpr Seconds LiftTime = 1s;
constexpr Seconds FadeTime = 0.4s;
constexpr float RingStartScale = 0.7F;

}  // namespace

HOLLYFEN_COMPONENT(DicePocketView);

void DicePocketView::Describe(Fields& fields) {
    fields("pocket", pocket);
    fields("shadow", shadow);
    fields("ringFx", ringFx);
    fields("vibrato", vibrato);
    fields("strength", strength);
    fields("moveUpDelta", moveUpDelta);
    fields("moveLeftDelta", moveLeftDelta);
    fields("rotationAngle", rotationAngle);
    fields("ringFxScaleFactor", ringFxScaleFactor);
    fields("shakeClip", shakeClip);
    fields("openClip", openClip);
}

void DicePocketView::OnCreated() {
    _defaultViewPosition = GetNode().Position();
    _defaultPocketPosition = pocket->GetNode().Position();
    // The first ring's scale serves for all of them, so the rings are expected to share one size.
    if (!ringFx.empty()) {
        _defaultScale = ringFx.front()->GetNode().Scale();
    }
}

void DicePocketView::InitCustomPosition(Vec2 position) {
    GetNode().SetLocalPosition(position);
    // Read back after the local position is set, because Shake and Open work with Position and
    // would otherwise return the node to its old place.
    _defaultViewPosition = GetNode().Position();
}

Task<> DicePocketView::Shake() {
    AudioCommands::Play(shakeClip);
    const float amplitude = GetNode().LocalPosition().x + static_cast<float>(strength);
    co_await Tween::Shake(*this, ShakeTime, {amplitude, 0.0F}, vibrato);
    co_await Tween::Move(*this, _defaultViewPosition, 0.2s);
}

Task<> DicePocketView::Open() {
    AudioCommands::Play(openClip);
    // Puts the node straight back at rest, so a shake that was cut short leaves no offset.
    GetNode().SetPosition(_defaultViewPosition);
    // The two sides mirror each other. With a left delta of 50 and an angle of 30, the player's
    // pocket moves by -50 and turns by 30, and the other moves by 50 and turns by -30.
    const int side = _isPlayerPocket ? -1 : 1;
    const Vec2 lift{static_cast<float>(side * moveLeftDelta), static_cast<float>(moveUpDelta)};
    Tween::Move(*pocket, _defaultPocketPosition + lift, LiftTime);
    Tween::Fade(*shadow, 0.0F, FadeTime);
    Tween::Fade(*pocket, 0.0F, FadeTime);
    // The turn lasts as long as the lift and outlasts the fades, so waiting for it covers the
    // whole opening.
    return Tween::Rotate(*pocket, static_cast<float>(-side * rotationAngle), LiftTime).Ended();
}

Task<> DicePocketView::Put() {
    // Both start from invisible, whatever state they were left in. The shadow's fade is the
    // longest of the four tweens, so its end is the one returned.
    shadow->SetAlpha(0.0F);
    pocket->SetAlpha(0.0F);
    Tween::Fade(*pocket, 1.0F, FadeTime);
    Tween::Rotate(*pocket, 0.0F, 0.3s);
    Tween::Move(*pocket, _defaultPocketPosition, FadeTime);
    return Tween::Fade(*shadow, 1.0F, 0.8s).Ended();
}

void DicePocketView::PlayRingFxAnimation() {
    // Ends an earlier pulse first; otherwise two loops would drive the same rings.
    ResetFx();
    _pulse = PulseRings();
}

Task<> DicePocketView::PulseRings() {
    // Runs until cancelled. Without rings it must not loop at all, since there would be no delay
    // to wait on.
    while (!ringFx.empty()) {
        for (const Ref<Image>& ring : ringFx) {
            ring->GetNode().SetScale(_defaultScale * RingStartScale);
            // A ring takes 1.4 seconds and the next starts after 0.8, so neighbours overlap. With
            // two rings, each comes round again after 1.6 seconds, when its own sequence is over.
            Sequence(*ring)
                .Append(Tween::Fade(*ring, 1.0F, 0.2s))
                .Append(Tween::Scale(*ring, _defaultScale * ringFxScaleFactor, 1.2s))
                .Join(Tween::Fade(*ring, 0.0F, 1s));
            co_await Delay(0.8s);
        }
    }
}

void DicePocketView::ResetFx() {
    // The loop is cancelled before the rings are reset, so it cannot light one again. Their tweens
    // are killed before the values are set, or they would go on overwriting them.
    _pulse.Cancel();
    for (const Ref<Image>& ring : ringFx) {
        Tween::KillAll(*ring);
        ring->SetAlpha(0.0F);
        ring->GetNode().SetScale(_defaultScale);
    }
}

}  // namespace hollyfen
