#pragma once

#include "core/records/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/common/ui/FlightToCounter.h"

namespace hollyfen {

class Image;

/// How a photo that a player has just earned reaches the button that keeps it: it pops up, flies there while it
/// shrinks, the button shakes, and the photo fades out on it.
struct PhotoRewardFlight {
    Vec2 startScale;
    Vec2 endScale{1.0F, 1.0F};
    /// Twice the time of the pop, and of the fade.
    Seconds popDuration{};
    /// The way: its duration, bend and path.
    FlightToCounter way;
    Ease flyEase = Ease::OutQuad;
    Ease shrinkEase = Ease::OutQuad;
    /// Whether the photo already fades while the button shakes, or waits for it to stop.
    bool fadesWhileShaking = false;

    /// The fields that a template sets, under the names of the component that flies the photo; the eases and the
    /// fade are the component's own.
    void Describe(Fields& fields);
};

/// The photo's whole way, from its pop at the start scale to its fade. `carrier` is what flies: the photo itself or a
/// node that holds it. The target is back where it stood once it has shaken; the sequence ends when the photo has
/// faded.
Sequence FlyPhotoReward(const Owner& owner, Image& photo, Node& carrier, Node& target, const PhotoRewardFlight& flight);

}  // namespace hollyfen
