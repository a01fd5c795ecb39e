#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/async/Owner.h"
#include "core/async/TaskState.h"

namespace hollyfen {

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct Promise {
    Promise() = default;

    /// For a method the first argument is the object itself.
    template <class First, class... Rest>
    explicit Promise(const First& first, const Rest&... /*rest*/) {
        if constexpr (std::is_convertible_v<const First*, const Owner*>) {
            owner = &first;
        }
    }

    struct FinalAwaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<> /*coroutine*/) const noexcept {
            promise.state->Finish(promise.error);
        }
        Promise& promise;
    };

    std::suspend_never initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
    const Owner* owner = nullptr;
    std::exception_ptr error;
};

template <class T>
struct ReturningPromise : Promise<T> {
    using Promise<T>::Promise;
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : Promise<void> {
    using Promise::Promise;
    void return_void() {}
};

}  // namespace detail

/// Work that finishes later, on the main thread.
///
/// A coroutine runs at once, up to its first wait. When it is a method of an `Owner`, or a function whose first
/// argument is one, it is never resumed after that owner's end; any other ends with whoever awaits it at the call.
/// Dropping the task lets the work go on, and an error that nobody awaits goes to the log.
///
/// A coroutine takes its arguments by value, and is never a lambda with captures.
template <class T = void>
class Task {
public:
    struct promise_type : detail::ReturningPromise<T> {
        using detail::ReturningPromise<T>::ReturningPromise;

        Task get_return_object() {
            this->state->Start(std::coroutine_handle<promise_type>::from_promise(*this), this->owner);
            return Task(this->state);
        }
    };

    /// A task that was never started: it is not running, and a `Task<>` like this can be awaited without a wait.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state && _state->IsDone(); }
    bool IsRunning() const { return _state && !_state->IsDone() && !_state->IsCancelled(); }

    /// Stops the task at its current wait, together with those who await it.
    void Cancel() const {
        if (_state) {
            _state->Cancel();
        }
    }

    /// The value of a task that is done, or its error.
    T Result() const {
        if (_state) {
            _state->RethrowError();
        }
        if constexpr (!std::is_void_v<T>) {
            return (_state ? _state->value : std::nullopt).value();
        }
    }

    auto operator co_await() const& { return Awaiter{*this, false}; }
    auto operator co_await() && { return Awaiter{std::move(*this), true}; }

private:
    struct Awaiter;

    std::shared_ptr<detail::TaskResult<T>> _state;
};

template <class T>
struct Task<T>::Awaiter {
    bool await_ready() const { return !task._state || task._state->IsDone(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        task._state->AddAwaiter(*awaiter.promise().state, exclusive);
    }

    T await_resume() const { return task.Result(); }

    Task task;
    bool exclusive;
};

/// The other end of a task that is finished by hand, from a callback or a signal. Copies share the task, and only
/// the first outcome counts. The awaiter runs inside `Complete`.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    void Complete(Value&&... value) const {
        // The awaiter may well destroy this object.
        const auto state = _state;
        if (!state->IsDone()) {
            state->value.emplace(std::forward<Value>(value)...);
            state->Finish();
        }
    }

    void Fail(std::exception_ptr error) const {
        const auto state = _state;
        state->Finish(std::move(error));
    }

    auto operator co_await() const { return GetTask().operator co_await(); }

private:
    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

}  // namespace hollyfen
