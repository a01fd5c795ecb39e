/*
 * Turns a time since the start into a loop number and a progress within that loop, and runs the
 * callbacks passed on the way. Seek does this work, calling Begin once and then the subclass's
 * Show through ShowCycle. Kill ends a timeline for good, and IsPlaying is asked again between
 * callbacks because one of them may have killed the timeline or its owner.
 */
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
    // With a delay of 1 s and 3 loops of 2 s, a time of 4 s gives 1.5 cycles, so loop 1 is half
    // done. At 7 s it gives 3, and cycle becomes 2 with a progress of 1, not a fourth loop at 0.
    const double cycles = atEnd || duration <= 0s ? std::max(loops, 1) : std::max((time - delay) / duration, 0.0);
    // Whole already, so the cast rounds nothing.
    const auto cycle = static_cast<long>(atEnd ? cycles - 1.0 : std::floor(cycles));
    // Loops that a long frame jumps over are still shown to their end, so their callbacks run.
    while (_cycle < cycle && IsPlaying()) {
        ShowCycle(1.0);
        ++_cycle;
        EndLoop();
        if (loopType == LoopType::Restart && IsPlaying()) {
            RewindContent();
        }
    }
    _cycle = cycle;
    ShowCycle(cycles - static_cast<double>(cycle));
    if (onUpdate && IsPlaying()) {
        LogFailure(onUpdate);
    }
    // Seeking back clears the flag, so reaching the end again completes again.
    if (!std::exchange(_complete, atEnd) && atEnd) {
        EndLoop();
        for (std::size_t i = 0; i < onComplete.size() && IsPlaying(); ++i) {
            LogFailure(Action(onComplete[i]));
        }
    }
    EndWaits(time - delay);
}

int Timeline::CompletedLoops() const {
    return static_cast<int>(_complete ? _cycle + 1 : _cycle);
}

Task<> Timeline::Reached(Seconds position) {
    Completion<> reached;
    if (_killed) {
        reached.Complete();
    } else {
        _waits.emplace_back(position, reached);
    }
    return reached.GetTask();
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
    EndContent();
    for (const Action& action : std::exchange(onKill, {})) {
        if (owner.IsAlive()) {
            LogFailure(action);
        }
    }
    // Cancelling comes first, since the calls below complete whatever still waits.
    if (!owner.IsAlive() && !_complete) {
        ended.GetTask().Cancel();
        for (const auto& [position, reached] : _waits) {
            reached.GetTask().Cancel();
        }
    }
    EndWaits(Endless);
    ended.Complete();
}

void Timeline::EndLoop() {
    for (std::size_t i = 0; i < onLoopComplete.size() && IsPlaying(); ++i) {
        LogFailure(Action(onLoopComplete[i]));
    }
}

void Timeline::EndWaits(Seconds shown) {
    if (_waits.empty()) {
        return;
    }
    // Whoever is resumed may wait again, or kill this.
    std::vector<Completion<>> due;
    std::erase_if(_waits, [&](const auto& wait) {
        if (wait.first > shown + Tolerance) {
            return false;
        }
        due.push_back(wait.second);
        return true;
    });
    for (const Completion<>& reached : due) {
        reached.Complete();
    }
}

void Timeline::ShowCycle(double progress) {
    if (!IsPlaying()) {
        return;
    }
    if (loopType == LoopType::Yoyo && _cycle % 2 == 1) {
        // Flipped before the ease, so the way back retraces the way out: 0.25 into an odd loop
        // shows the eased value of 0.75.
        progress = 1.0 - progress;
    }
    Show(ease ? ease(static_cast<float>(progress)) : progress);
}

}  // namespace hollyfen
