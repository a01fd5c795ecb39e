#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "core/async/Owner.h"

namespace hollyfen {

[[noreturn]] void ThrowGone(const std::type_info& pointerType);

/// Points at an `Owner` and turns empty when that owner's life ends. It can still be followed while the owner is
/// in memory, so that a method may finish after destroying its own node; after that, following it raises an error.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T& target) : _target(&target), _lifetime(target.GetLifetime()) {}
    Weak(T* target) : _target(target), _lifetime(target != nullptr ? target->GetLifetime() : Lifetime()) {}

    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Weak(const Weak<Derived>& other) : Weak(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    T& operator*() const {
        if (!_lifetime.IsInMemory()) {
            ThrowGone(typeid(T*));
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace hollyfen
