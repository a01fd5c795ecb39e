/*
 * Builds one sequence out of the photo's pop, its flight and fade, and the target's shake. The
 * carrier moves while the photo itself scales and fades, so the two may be one node or a holder
 * and its child. The start scale is set at once, before the sequence plays.
 */
#include "game/common/ui/PhotoRewardFlight.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr float LandingScale = 0.3F;
constexpr Seconds ShakeTime = 0.5s;
constexpr float ShakeStrength = 30.0F;

}  // namespace

void PhotoRewardFlight::Describe(Fields& fields) {
    fields("giftStartScale", startScale);
    fields("giftEndScale", endScale);
    fields("giftScaleDuration", popDuration);
    fields("flyDuration", way.duration);
    fields("slopeCoefficient", way.bend);
    fields("path", way.path);
}

Sequence FlyPhotoReward(const Owner& owner, Image& photo, Node& carrier, Node& target,
                        const PhotoRewardFlight& flight) {
    photo.GetNode().SetScale(flight.startScale);
    // Read while the target stands still, because the shake's end puts it back exactly here.
    const Vec2 targetHome = target.Position();
    auto shake = [&target, targetHome, &owner] {
        return Tween::Shake(target, ShakeTime, Vec2::All(ShakeStrength)).OnComplete(owner, [&target, targetHome] {
            target.SetPosition(targetHome);
        });
    };
    const Sequence way(owner);
    // The pop takes half of popDuration: 0.6 s gives 0.2 s up to the peak and 0.1 s down to
    // endScale. The fade at the end takes the other 0.3 s.
    way.Append(
           PopScale(photo, flight.endScale * PopPeak, flight.popDuration / 3, flight.popDuration / 6, flight.endScale))
        .Append(FlyAlong(carrier, target.WorldPosition(), flight.way).SetEase(flight.flyEase))
        .Join(Tween::Scale(photo, LandingScale, flight.way.duration).SetEase(flight.shrinkEase));
    // As a callback the shake takes up no time in the sequence, so the fade starts along with it.
    // Appended, it holds the fade back for ShakeTime.
    if (flight.fadesWhileShaking) {
        way.AppendCallback([shake] { shake(); });
    } else {
        way.Append(shake());
    }
    way.Append(Tween::Fade(photo, 0.0F, flight.popDuration / 2));
    return way;
}

}  // namespace hollyfen
