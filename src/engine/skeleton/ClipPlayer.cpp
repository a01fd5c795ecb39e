/*
 * Shows a film on the node's `SkeletonGraphic` by giving it the clip's skeleton and starting
 * animation 0, whose completion is passed on as `onEnded`.
 */
#include "engine/skeleton/ClipPlayer.h"

#include <fmt/core.h>

namespace hollyfen {

HOLLYFEN_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    fields("clip", clip);
}

void ClipPlayer::OnStarted() {
    if (clip && !_playing) {
        Play(clip);
    }
}

void ClipPlayer::Play(SkeletonAsset film) {
    // Checked before the screen is touched, so a refused clip leaves the present picture.
    if (film->animations.empty()) {
        throw UnknownAnimationError(fmt::format("The clip \"{}\" has no animation", film->name));
    }
    auto& screen = GetNode().Require<SkeletonGraphic>();
    screen.SetSkeleton(std::move(film));
    _playing = screen.SetAnimationAt(0, false);
    _playing->onComplete.Add(*this, [this] { onEnded.Raise(); });
}

}  // namespace hollyfen
