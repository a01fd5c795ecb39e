#pragma once

#include "core/async/Event.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace hollyfen {

/// The game's video player. A clip is a skeleton whose first animation is the film; it is shown by the
/// `SkeletonGraphic` on the same node.
class ClipPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays a clip once from its start, in place of any other.
    void Play(SkeletonAsset film);
    bool IsPlaying() const { return _playing && !_playing->IsComplete(); }

    /// When a clip has played to its end. Its last frame stays.
    Event<> onEnded;

protected:
    void OnStarted() override;

private:
    /// Played when the component starts, if the template gives one.
    SkeletonAsset clip;

    SkeletonGraphic::Entry _playing;
};

}  // namespace hollyfen
