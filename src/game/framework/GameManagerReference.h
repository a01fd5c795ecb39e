#pragma once

#include <cstdint>
#include <typeinfo>

#include "core/async/Weak.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

class Fields;

/// How components and managers reach a registered manager. It looks the manager up on first use and follows the
/// registry from then on, so after a restart it gives the new one. `T` may be incomplete where it is declared.
///
/// Test it where the manager's absence has a defined outcome; otherwise just follow it, and a missing manager raises
/// an error.
template <class T>
class GameManagerReference {
public:
    T* Value() const {
        if (_version != ManagersHolder::Version() || !_manager) {
            _version = ManagersHolder::Version();
            T* found = ManagersHolder::TryGetManager<T>();
            _manager = found;
            return found;
        }
        return _manager.Get();
    }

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
    mutable Weak<T> _manager;
    mutable std::uint64_t _version = 0;
};

/// The registered manager, for code that has nowhere to keep a reference. A missing one raises an error.
template <class T>
T& GetManager() {
    static const GameManagerReference<T> reference;
    return *reference;
}

}  // namespace hollyfen
