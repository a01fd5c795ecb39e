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
    for (auto& task : std::exchange(_tasks, {})) {
        if (task->IsDone() || task->IsCancelled()) {
            task->Dispose();
        } else {
            _tasks.push_back(std::move(task));
        }
    }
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

void Scheduler::CancelAll() {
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

void Scheduler::WakeDue(Timers& timers, Seconds now) const {
    std::vector<Completion<>> due;
    for (auto timer = timers.begin(); timer != timers.end() && timer->first <= now + TimerTolerance;) {
        if (timer->second.frame == _frame) {
            ++timer;
        } else {
            due.push_back(std::move(timer->second.completion));
            timer = timers.erase(timer);
        }
    }
    for (const auto& completion : due) {
        completion.Complete();
    }
}

}  // namespace hollyfen
