#pragma once

#include <memory>
#include <vector>

#include "core/Ambient.h"
#include "engine/tween/Timeline.h"

namespace hollyfen {

/// Plays every tween and sequence that is not part of another.
class Tweener {
public:
    static Tweener& Current() { return Ambient<Tweener>::Get(); }

    void Play(std::shared_ptr<Timeline> timeline) { _playing.push_back(std::move(timeline)); }

    /// What is begun during this call first moves in the next.
    void Advance(Seconds elapsed);
    /// The time played so far, counted on at the start of each `Advance`: a tween begun now has played the difference
    /// between this and a later reading.
    Seconds Time() const { return _time; }

    void KillAll(const Owner& owner) const;

private:
    Ambient<Tweener>::Scope _scope{*this};
    std::vector<std::shared_ptr<Timeline>> _playing;
    Seconds _time{};
};

}  // namespace hollyfen
