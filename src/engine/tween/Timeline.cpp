#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Log.h"

namespace hollyfen {
namespace {

constexpr Seconds Endless = 24h * 365;

/// Twelve frames of 1/60 s must make 0.2 s, whatever the rounding.
constexpr Seconds Tolerance{1e-6};

}  // namespace

Seconds Timeline::TotalDuration() const {
    return delay + (loops == Forever && duration > 0s ? Endless : duration * std::max(loops, 1));
}

void Timeline::Seek(Seconds time) {
    if (!IsPlaying() || (!_begun && time + Tolerance < delay)) {
        return;
    }
    if (!std::exchange(_begun, true)) {
        Begin();
    }
    const bool atEnd = time + Tolerance >= TotalDuration();
    const double cycles = atEnd || duration <= 0s ? std::max(loops, 1) : std::max((time - delay) / duration, 0.0);
    const long cycle = std::lround(atEnd ? cycles - 1.0 : std::floor(cycles));
    for (; _cycle < cycle && IsPlaying(); ++_cycle) {
        ShowCycle(1.0);
        if (loopType == LoopType::Restart && IsPlaying()) {
            RewindContent();
        }
    }
    _cycle = cycle;
    ShowCycle(cycles - static_cast<double>(cycle));
    if (onUpdate && IsPlaying()) {
        LogFailure(onUpdate);
    }
    if (!std::exchange(_complete, atEnd) && atEnd) {
        for (std::size_t i = 0; i < onComplete.size() && IsPlaying(); ++i) {
            LogFailure(Action(onComplete[i]));
        }
    }
}

void Timeline::Rewind() {
    if (_begun && IsPlaying()) {
        RewindContent();
    }
    _cycle = 0;
    _complete = false;
}

void Timeline::Kill() {
    if (std::exchange(_killed, true)) {
        return;
    }
    for (const Action& action : std::exchange(onKill, {})) {
        if (owner.IsAlive()) {
            LogFailure(action);
        }
    }
    if (!owner.IsAlive() && !_complete) {
        ended.GetTask().Cancel();
    }
    ended.Complete();
}

void Timeline::ShowCycle(double progress) {
    if (!IsPlaying()) {
        return;
    }
    if (loopType == LoopType::Yoyo && _cycle % 2 == 1) {
        progress = 1.0 - progress;
    }
    Show(ease ? ease(static_cast<float>(progress)) : progress);
}

}  // namespace hollyfen
