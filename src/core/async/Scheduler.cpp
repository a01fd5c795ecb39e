/*
 * Moves waiting work forward one frame at a time: `BeginFrame` advances the clocks and runs posted
 * actions, `WakeTasks` completes due timers and thereby resumes their awaiters, and `EndFrame`
 * frees tasks that are done or cancelled. Timers lie in one map per clock, sorted by due time. The
 * lists of tasks and of due timers are swapped out of their members before they are walked, since
 * the code called from there may come back and add to them.
 */
#include "core/async/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

#include "core/Log.h"

namespace hollyfen {
namespace {

/// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr Seconds TimerTolerance{1e-6};

}  // namespace

struct MainThreadPoster::Inbox {
    std::vector<Action> Take() {
        const std::scoped_lock lock(mutex);
        // Actions run after the lock is released, so one of them may post another, which then
        // waits for the next frame.
        return std::exchange(actions, {});
    }

    std::mutex mutex;
    std::vector<Action> actions;
};

void MainThreadPoster::Post(Action action) const {
    const std::scoped_lock lock(_inbox->mutex);
    _inbox->actions.push_back(std::move(action));
}

Scheduler::Scheduler() {
    _poster._inbox = std::make_shared<MainThreadPoster::Inbox>();
}

Scheduler::~Scheduler() {
    CancelAll();
}

void Scheduler::BeginFrame(Seconds elapsed) {
    ++_frame;
    _realDelta = elapsed;
    _realTime += elapsed;
    // `DeltaTime` reads `_realDelta`, so that is set first; at a scale of 0.5, 0.02 s adds 0.01 s.
    _gameTime += DeltaTime();
    for (const Action& action : _poster._inbox->Take()) {
        LogFailure(action);
    }
}

void Scheduler::WakeTasks() {
    WakeDue(_gameTimers, _gameTime);
    WakeDue(_realTimers, _realTime);
}

void Scheduler::EndFrame() {
    // Freeing a coroutine runs destructors, which may start or cancel other tasks.
    std::vector<std::shared_ptr<TaskState>> tasks = std::exchange(_tasks, std::move(_spareTasks));
    for (auto& task : tasks) {
        if (task->IsDone() || task->IsCancelled()) {
            task->Dispose();
        } else {
            _tasks.push_back(std::move(task));
        }
    }
    tasks.clear();
    _spareTasks = std::move(tasks);
}

void Scheduler::Step(Seconds elapsed) {
    BeginFrame(elapsed);
    WakeTasks();
    EndFrame();
}

Task<> Scheduler::AfterGameTime(Seconds wait) {
    return AddTimer(_gameTimers, _gameTime + wait);
}

Task<> Scheduler::AfterRealTime(Seconds wait) {
    return AddTimer(_realTimers, _realTime + wait);
}

Task<> Scheduler::Repeat(const Owner& owner, Seconds firstDelay, Seconds interval, Action action) {
    const auto state = std::make_shared<detail::TaskResult<void>>();
    state->Start({}, &owner);
    _gameTimers.emplace(_gameTime + firstDelay, Timer{_frame, {}, state, interval, std::move(action)});
    return Task<>(state);
}

void Scheduler::CancelAll() {
    // Disposing of a task may start another, so passes go on until one leaves the list empty.
    while (!_tasks.empty()) {
        for (const auto& task : _tasks) {
            task->Cancel();
        }
        EndFrame();
    }
    _gameTimers.clear();
    _realTimers.clear();
    _poster._inbox->Take();
}

Task<> Scheduler::AddTimer(Timers& timers, Seconds due) const {
    return timers.emplace(due, Timer{_frame, {}})->second.completion.GetTask();
}

void Scheduler::WakeDue(Timers& timers, Seconds now) {
    // A wake-up inside one of these calls would find the list empty and make its own.
    std::vector<Timers::node_type> due = std::exchange(_due, {});
    for (auto timer = timers.begin(); timer != timers.end() && timer->first <= now + TimerTolerance;) {
        // A timer made or put back in this frame stays even if it is due, so a zero wait ends in a
        // later frame.
        if (timer->second.frame == _frame) {
            ++timer;
        } else {
            due.push_back(timers.extract(timer++));
        }
    }
    for (Timers::node_type& node : due) {
        Timer& timer = node.mapped();
        if (!timer.repeated) {
            timer.completion.Complete();
        } else if (!timer.repeated->IsCancelled()) {
            LogFailure(timer.action);
            // Put back where a wait begun after the call would have gone, behind those due at the same time.
            if (!timer.repeated->IsCancelled()) {
                // Counted from now, not from the old due time: due at 5.0 s and woken at 5.3 s, an
                // interval of 1 s gives 6.3 s, and calls missed in a long frame are not made up.
                node.key() = now + timer.interval;
                timer.frame = _frame;
                timers.insert(std::move(node));
            }
        }
    }
    due.clear();
    _due = std::move(due);
}

}  // namespace hollyfen
