#pragma once

#include <functional>

#include "core/async/Event.h"
#include "core/async/Task.h"

// What tasks wait for, and timed calls. Every timed wait ends in a later frame, however short it is.

namespace hollyfen {

/// The game time that this frame covers.
Seconds DeltaTime();

Task<> NextFrame();
Task<> Delay(Seconds gameTime);
Task<> DelayRealTime(Seconds realTime);

/// Tests the condition at once, and then every frame.
Task<> WaitUntil(std::function<bool()> condition);

/// Like `WaitUntil`, but gives up with false when the time is over.
Task<bool> WaitUntil(std::function<bool()> condition, Seconds timeout);

/// Ends the next time the event is raised.
template <class... Args>
Task<> WaitFor(Event<Args...>& event) {
    Owner listener;
    const Completion<> raised;
    event.Add(listener, [raised] { raised.Complete(); });
    co_await raised;
    listener.EndLifetime();
}

/// Calls the action later, unless the owner has ended or the returned task has been cancelled.
Task<> CallAfter(const Owner& owner, Seconds delay, Action action);
Task<> CallRepeatedly(const Owner& owner, Seconds firstDelay, Seconds interval, Action action);
Task<> CallEveryFrame(const Owner& owner, Action action);

}  // namespace hollyfen
