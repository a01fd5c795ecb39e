#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Ambient.h"
#include "core/async/Task.h"

namespace hollyfen {

/// Lets any thread hand an action to the main thread. It may outlive its scheduler; actions are then dropped.
class MainThreadPoster {
public:
    void Post(Action action) const;

private:
    friend class Scheduler;
    struct Inbox;

    std::shared_ptr<Inbox> _inbox;
};

/// Keeps the frame's time, wakes the tasks that wait on it, and takes in what workers have posted. While it exists it
/// is the current scheduler of the main thread.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current() { return Ambient<Scheduler>::Get(); }

    /// The three moments of a frame. The engine runs its own phases between them.
    void BeginFrame(Seconds elapsed);
    void WakeTasks();
    void EndFrame();

    /// A whole frame, where there is no engine.
    void Step(Seconds elapsed);

    std::uint64_t Frame() const { return _frame; }
    Seconds DeltaTime() const { return _realDelta * _timeScale; }
    Seconds RealDeltaTime() const { return _realDelta; }
    Seconds GameTime() const { return _gameTime; }
    Seconds RealTime() const { return _realTime; }
    void SetTimeScale(double scale) { _timeScale = scale; }

    /// These finish in a later frame, however short the wait.
    Task<> AfterGameTime(Seconds wait);
    Task<> AfterRealTime(Seconds wait);

    /// Calls the action once `firstDelay` of game time has passed, and again each `interval` after that, until the
    /// owner ends or the task is cancelled. It keeps one timer for all its calls, where a loop of waits would make
    /// one a call, and it comes due in the same order among the other timers as such a loop would.
    Task<> Repeat(const Owner& owner, Seconds firstDelay, Seconds interval, Action action);

    const MainThreadPoster& Poster() const { return _poster; }

    /// Whether workers run their jobs inside the call that gives them, which makes a run repeatable. Results still
    /// arrive in a later frame.
    bool RunsWorkersInline() const { return _workersInline; }
    void SetWorkersInline(bool value) { _workersInline = value; }

    void Adopt(std::shared_ptr<TaskState> task) { _tasks.push_back(std::move(task)); }
    std::size_t TaskCount() const { return _tasks.size(); }

    /// Drops every task, for the application's shut-down.
    void CancelAll();

private:
    struct Timer {
        std::uint64_t frame;
        Completion<> completion;
        /// Set for a repeated call, whose timer is put back with its next due time instead of completing.
        std::shared_ptr<TaskState> repeated;
        Seconds interval{};
        Action action;
    };
    using Timers = std::multimap<Seconds, Timer>;

    Task<> AddTimer(Timers& timers, Seconds due) const;
    void WakeDue(Timers& timers, Seconds now);

    Ambient<Scheduler>::Scope _scope{*this};
    MainThreadPoster _poster;
    std::vector<std::shared_ptr<TaskState>> _tasks;
    /// Traded with `_tasks` at the end of each frame, so that neither list is made anew.
    std::vector<std::shared_ptr<TaskState>> _spareTasks;
    Timers _gameTimers;
    Timers _realTimers;
    /// The timers that a frame wakes, kept from frame to frame for its room.
    std::vector<Timers::node_type> _due;
    std::uint64_t _frame = 0;
    Seconds _realDelta{};
    Seconds _gameTime{};
    Seconds _realTime{};
    double _timeScale = 1.0;
    bool _workersInline = false;
};

}  // namespace hollyfen
