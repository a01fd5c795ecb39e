/*
 * Moves the registered timelines on by a frame and drops those that have ended or joined a
 * sequence, which seeks them itself.
 */
#include "engine/tween/Tweener.h"

#include "core/Log.h"

namespace hollyfen {

void Tweener::Advance(Seconds elapsed) {
    _time += elapsed;
    // The count is fixed up front, so tweens started by a callback wait for the next frame.
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        Timeline& timeline = *_playing[i];
        if (timeline.nested) {
            continue;
        }
        // Stays true if Seek throws, and the tween is then killed.
        bool failed = true;
        LogFailure([&] {
            timeline.Seek(timeline.elapsed += elapsed);
            failed = false;
        });
        if (failed || timeline.IsComplete() || !timeline.IsPlaying()) {
            timeline.Kill();
        }
    }
    std::erase_if(_playing, [](const auto& timeline) { return timeline->nested || !timeline->IsPlaying(); });
}

void Tweener::KillAll(const Owner& owner) const {
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        if (_playing[i]->owner == owner.GetLifetime()) {
            _playing[i]->Kill();
        }
    }
}

}  // namespace hollyfen
