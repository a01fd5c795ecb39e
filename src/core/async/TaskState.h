#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "core/async/Owner.h"

namespace hollyfen {

/// What a `Task`, its coroutine and those who await it share. Game code never names this class.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    /// Logs an error that nobody has received, such as that of a worker's job whose task was dropped.
    ~TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    bool IsDone() const { return _done; }
    bool IsCancelled() const;
    void Cancel() { _cancelled = true; }

    /// Ties the state to a coroutine, which the scheduler destroys once it has finished or been cancelled.
    void Start(std::coroutine_handle<> coroutine, const Owner* owner);

    /// Resumes every awaiter before it returns. Only the first outcome counts.
    void Finish(std::exception_ptr error = nullptr);

    /// `exclusive` says that nobody but the awaiter holds this task, which may then end together with it.
    void AddAwaiter(TaskState& awaiter, bool exclusive);

    void RethrowError();

    /// Frees the coroutine, and logs an error that nobody has received.
    void Dispose();

private:
    std::coroutine_handle<> _coroutine;
    Lifetime _owner;
    unsigned _generation = 0;
    std::shared_ptr<TaskState> _parent;
    std::vector<std::shared_ptr<TaskState>> _awaiters;
    std::exception_ptr _error;
    bool _errorReceived = false;
    bool _done = false;
    bool _cancelled = false;
};

}  // namespace hollyfen
