#pragma once

#include <chrono>
#include <functional>

#include "core/async/Lifetime.h"

namespace hollyfen {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// Something on whose behalf work runs later. Its listeners, subscriptions, tweens and tasks all end with it, so
/// none of them needs to be removed for safety's sake.
class Owner {
public:
    Owner();
    /// A copy is a new owner: it takes over nothing that runs for the original.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner();

    const Lifetime& GetLifetime() const { return _lifetime; }
    bool IsAlive() const { return _lifetime.IsAlive(); }

    /// Ends everything that runs for this owner, for good, ahead of its destruction.
    void EndLifetime();

    /// Stops the tasks and timed calls begun so far. Listeners and tweens go on, and new tasks may be started.
    void StopAllTasks();

private:
    Lifetime _lifetime;
};

/// Wraps a callback so that it does nothing once its owner is gone. Use it for every callback that is handed to
/// somebody who may outlive you, such as a window.
template <class Callback>
auto Guarded(const Owner& owner, Callback callback) {
    return [lifetime = owner.GetLifetime(), callback = std::move(callback)](auto&&... args) mutable
        requires std::invocable<Callback&, decltype(args)...>
    {
        if (lifetime.IsAlive()) {
            static_cast<void>(callback(std::forward<decltype(args)>(args)...));
        }
    };
}

/// A callback without arguments.
using Action = std::function<void()>;

/// Runs an action that may be empty. It takes a copy, so the action may replace itself.
inline void RunIfSet(Action action) {  // NOLINT(performance-unnecessary-value-param)
    if (action) {
        action();
    }
}

}  // namespace hollyfen
