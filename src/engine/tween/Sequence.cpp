/*
 * Plays timelines and callbacks at set times on one shared clock. The builder methods turn their
 * arguments into start and end times and store them through Steps::Add, while Show later walks
 * from the last shown time to the new one and seeks the steps it meets. A timeline added here is
 * marked nested, so the Tweener leaves it alone and the sequence seeks, rewinds and kills it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "core/Log.h"

namespace hollyfen {
namespace {

// Lies below zero so that a callback at time 0 still counts as ahead when play starts or restarts.
constexpr Seconds BeforeStart{-1.0};

}  // namespace

class Sequence::Steps final : public Timeline {
public:
    struct Step {
        Seconds start;
        Seconds end;
        /// One of these two is set.
        std::shared_ptr<Timeline> timeline;
        Action callback;
    };

    explicit Steps(const Owner& owner) : Timeline(owner) {}

    void Add(Step step) {
        // The insertion may shift the steps or land before the open one, so the next move scans
        // from the front again.
        _open = 0;
        duration = std::max(duration, step.end);
        _moments.insert({step.start, step.end});
        // Steps with the same start stay in the order they were added.
        _steps.insert(std::ranges::upper_bound(_steps, step.start, {}, &Step::start), std::move(step));
    }

    Seconds lastAppended{};

private:
    /// Stops at every start and end on the way, so that a long frame changes nothing in the order of things.
    void Show(double easedProgress) override {
        const Seconds target = duration * std::clamp(easedProgress, 0.0, 1.0);
        if (target < _time) {
            MoveBackTo(target);
        }
        while (_time < target && IsPlaying()) {
            const auto next = _moments.upper_bound(_time);
            MoveOnTo(next != _moments.end() ? std::min(*next, target) : target);
        }
    }

    void MoveOnTo(Seconds time) {
        const Seconds before = std::exchange(_time, time);
        for (std::size_t i = _open; i < _steps.size() && _steps[i].start <= time && IsPlaying(); ++i) {
            // A callback at 1 s runs on the move from 0.9 to 1.0, as its end lies past 0.9, and is
            // skipped on the next move, where before is 1.0.
            if (_steps[i].end <= before) {
                continue;
            }
            if (const auto timeline = _steps[i].timeline) {
                timeline->Seek(time - _steps[i].start);
            } else {
                // The callback may add steps and so move the vector, hence the copy.
                LogFailure(Action(_steps[i].callback));
            }
        }
        while (_open < _steps.size() && _steps[_open].end <= _time) {
            ++_open;
        }
    }

    void MoveBackTo(Seconds time) {
        _open = 0;
        const Seconds before = std::exchange(_time, time);
        // Later steps go back first, so that where two change the same value the earlier one has
        // the last word. Callbacks stay silent on the way back.
        for (const Step& step : _steps | std::views::reverse) {
            if (step.timeline && step.start <= before && step.end > time) {
                step.timeline->Seek(std::max(time - step.start, Seconds()));
            }
        }
    }

    void RewindContent() override {
        _open = 0;
        _time = BeforeStart;
        for (const Step& step : _steps | std::views::reverse) {
            if (step.timeline) {
                step.timeline->Rewind();
            }
        }
    }

    /// A step may play again as long as its sequence does, so this is when it ends, whether or not the sequence's
    /// owner lives on.
    void EndContent() override {
        for (std::size_t i = 0; i < _steps.size(); ++i) {
            if (const auto timeline = _steps[i].timeline) {
                timeline->Kill();
            }
        }
    }

    std::vector<Step> _steps;
    std::set<Seconds> _moments;
    Seconds _time = BeforeStart;
    /// Every step before this one has ended by `_time`, so moving on need not look at them.
    std::size_t _open = 0;
};

Sequence::Sequence(const Owner& owner) : Tween(std::make_shared<Steps>(owner)) {}

const Sequence& Sequence::Append(const Tween& step) const {
    return Insert(GetSteps().lastAppended = GetSteps().duration, step);
}

const Sequence& Sequence::Join(const Tween& step) const {
    return Insert(GetSteps().lastAppended, step);
}

const Sequence& Sequence::Insert(Seconds time, const Tween& step) const {
    if (step._timeline) {
        step._timeline->nested = true;
        // The length is taken now, with delay and loops, so changes made to the step afterwards do
        // not move its end.
        GetSteps().Add({time, time + step.Duration(), step._timeline, nullptr});
    }
    return *this;
}

const Sequence& Sequence::AppendInterval(Seconds wait) const {
    Steps& steps = GetSteps();
    // A Join after a wait begins together with the wait, not after it.
    steps.lastAppended = steps.duration;
    steps.duration += std::max(wait, Seconds());
    return *this;
}

const Sequence& Sequence::AppendCallback(Action callback) const {
    return InsertCallback(GetSteps().lastAppended = GetSteps().duration, std::move(callback));
}

const Sequence& Sequence::InsertCallback(Seconds time, Action callback) const {
    if (callback) {
        GetSteps().Add({time, time, nullptr, std::move(callback)});
    }
    return *this;
}

const Sequence& Sequence::OnComplete(Action action) const {
    if (action) {
        _timeline->onComplete.push_back(std::move(action));
    }
    return *this;
}

Sequence::Steps& Sequence::GetSteps() const {
    return static_cast<Steps&>(*_timeline);
}

}  // namespace hollyfen
