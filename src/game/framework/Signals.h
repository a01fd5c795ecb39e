#pragma once

#include <utility>

#include "game/framework/SignalSystem.h"

namespace hollyfen {

/// The registered bus, one line away. With no bus registered, these do nothing.
///
///     Signals::Subscribe<SpinStartedSignal>(*this, &BetButton::Lock);
///     Signals::Fire(HideMainUISignal{true});
class Signals {
public:
    Signals() = delete;

    template <class T, class OwnerType, class Callback>
    static Subscription Subscribe(OwnerType& owner, Callback callback) {
        ISignalSystem* bus = Bus();
        return bus != nullptr ? bus->Subscribe<T>(owner, std::move(callback)) : Subscription();
    }

    /// Give the method that was subscribed, or none to remove all of the owner's handlers of this signal.
    template <class T, class... Method>
    static void Unsubscribe(const Owner& owner, Method... method) {
        if (ISignalSystem* bus = Bus()) {
            bus->Unsubscribe<T>(owner, method...);
        }
    }

    template <class T>
    static void Fire(const T& signal = {}) {
        if (ISignalSystem* bus = Bus()) {
            bus->Fire(signal);
        }
    }

private:
    static ISignalSystem* Bus();
};

}  // namespace hollyfen
