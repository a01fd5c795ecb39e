#pragma once

#include <cstdint>
#include <typeinfo>

#include "core/async/Weak.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

class Fields;

/// How components and managers reach a registered manager. It looks the manager up on first use and keeps it while it
/// lives, also when another takes its place in the registry, until the game restarts; as soon as the restart is
/// announced it looks again, and gives the new one. One found while no bus was registered hears of no restart, and is
/// kept until `Reset`. A miss is not kept: the next use looks again. `T` may be incomplete where it is declared.
///
/// Test it where the manager's absence has a defined outcome; otherwise just follow it, and a missing manager raises
/// an error.
template <class T>
class GameManagerReference {
public:
    T* Value() const {
        if (T* kept = _manager.Get(); kept != nullptr && IsCurrent()) {
            return kept;
        }
        T* found = ManagersHolder::TryGetManager<T>();
        _manager = found;
        _clears = ManagersHolder::Clears();
        _restarts = ManagersHolder::HasBus() ? ManagersHolder::Restarts() : HearsNoRestart;
        return found;
    }

    /// Forgets the manager, so that the next use looks again.
    void Reset() { _manager = nullptr; }

    explicit operator bool() const { return Value() != nullptr; }

    T& operator*() const {
        T* manager = Value();
        if (manager == nullptr) {
            ThrowGone(typeid(T*));
        }
        return *manager;
    }
    T* operator->() const { return &**this; }

    /// In a saved record it is a record without members: what it points to is never saved.
    void Describe(Fields& /*fields*/) {}

private:
    static constexpr std::uint64_t HearsNoRestart = ~std::uint64_t{0};

    bool IsCurrent() const {
        return _clears == ManagersHolder::Clears() &&
               (_restarts == HearsNoRestart || _restarts == ManagersHolder::Restarts());
    }

    mutable Weak<T> _manager;
    mutable std::uint64_t _restarts = 0;
    mutable std::uint64_t _clears = 0;
};

/// The registered manager, for code that has nowhere to keep a reference. A missing one raises an error.
template <class T>
T& GetManager() {
    static const GameManagerReference<T> reference;
    return *reference;
}

}  // namespace hollyfen
