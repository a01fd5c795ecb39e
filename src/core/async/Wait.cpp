/*
 * Turns waits into timers of the current scheduler; a condition is polled by awaiting one
 * zero-length timer a frame.
 */
#include "core/async/Wait.h"

#include <utility>

#include "core/Log.h"
#include "core/async/Scheduler.h"

namespace hollyfen {

Seconds DeltaTime() {
    return Scheduler::Current().DeltaTime();
}

Task<> NextFrame() {
    return Delay(0s);
}

Task<> Delay(Seconds gameTime) {
    return Scheduler::Current().AfterGameTime(gameTime);
}

Task<> DelayRealTime(Seconds realTime) {
    return Scheduler::Current().AfterRealTime(realTime);
}

Task<> WaitUntil(std::function<bool()> condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

Task<bool> WaitUntil(std::function<bool()> condition, Seconds timeout) {
    const Seconds deadline = Scheduler::Current().GameTime() + timeout;
    while (!condition()) {
        // The condition goes first: a timeout of 0 still tests it once, and turning true at the
        // deadline counts.
        if (Scheduler::Current().GameTime() >= deadline) {
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

// The owner is there for the promise, which ties the coroutine to its first argument.
Task<> CallAfter(const Owner& /*owner*/, Seconds delay, Action action) {
    co_await Delay(delay);
    action();
}

Task<> CallRepeatedly(const Owner& owner, Seconds firstDelay, Seconds interval, Action action) {
    return Scheduler::Current().Repeat(owner, firstDelay, interval, std::move(action));
}

Task<> CallEveryFrame(const Owner& owner, Action action) {
    // A zero interval is due again at once, but a timer wakes at most once a frame.
    return CallRepeatedly(owner, 0s, 0s, std::move(action));
}

}  // namespace hollyfen
