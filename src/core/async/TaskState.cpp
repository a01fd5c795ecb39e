/*
 * Passes a task's outcome to its awaiters: finishing resumes them inside the call, while disposal
 * cancels them and destroys the coroutine. Cancelling only sets a flag, which the scheduler acts
 * on at the end of a frame. An error counts as received once it has been rethrown.
 */
#include "core/async/TaskState.h"

#include <utility>

#include "core/Log.h"
#include "core/async/Scheduler.h"

namespace hollyfen {

TaskState::~TaskState() {
    if (!_errorReceived) {
        LogFailure([this] { RethrowError(); });
    }
}

bool TaskState::IsCancelled() const {
    if (_cancelled || (_parent && _parent->IsCancelled())) {
        return true;
    }
    // A task begun at generation 0 counts as cancelled once `StopAllTasks` makes it 1; one begun
    // afterwards carries 1 and runs.
    return _owner._state && (!_owner._state->alive || _owner._state->taskGeneration != _generation);
}

void TaskState::Start(std::coroutine_handle<> coroutine, const Owner* owner) {
    if (owner != nullptr) {
        _owner = owner->GetLifetime();
        _generation = _owner._state->taskGeneration;
    }
    Scheduler::Current().Adopt(shared_from_this());
    _coroutine = coroutine;
}

void TaskState::Finish(std::exception_ptr error) {
    if (_done) {
        return;
    }
    // A cancelled wait or completion is not on the scheduler's list, so its awaiters are stopped here.
    if (_cancelled && !_coroutine) {
        Dispose();
        return;
    }
    _done = true;
    _error = std::move(error);
    _parent.reset();
    for (const auto& awaiter : std::exchange(_awaiters, {})) {
        if (!awaiter->IsCancelled()) {
            awaiter->_coroutine.resume();
        }
    }
}

void TaskState::AddAwaiter(TaskState& awaiter, bool exclusive) {
    if (_cancelled && !_coroutine) {
        awaiter.Cancel();
        return;
    }
    // Another owner's task goes on without its awaiter: a manager finishes a payment whose window has closed.
    if (exclusive && _coroutine && (!_owner._state || _owner == awaiter._owner)) {
        // From here on `IsCancelled` follows the awaiter too, so cancelling that one stops this
        // task as well.
        _parent = awaiter.shared_from_this();
    }
    _awaiters.push_back(awaiter.shared_from_this());
}

void TaskState::RethrowError() {
    if (_error) {
        _errorReceived = true;
        std::rethrow_exception(_error);
    }
}

void TaskState::Dispose() {
    if (!_done) {
        _cancelled = true;
    }
    _parent.reset();
    for (const auto& awaiter : std::exchange(_awaiters, {})) {
        awaiter->Cancel();
    }
    if (const auto coroutine = std::exchange(_coroutine, nullptr)) {
        coroutine.destroy();
    }
    if (!_errorReceived) {
        // Rethrowing marks the error as received, so the destructor does not log it again.
        LogFailure([this] { RethrowError(); });
    }
}

}  // namespace hollyfen
