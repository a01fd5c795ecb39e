#pragma once

#include <utility>

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {

/// The one instance of a service that the application, or a test, has put in place for the main thread. This is how
/// time, chance and the device are handed in without passing through every constructor.
template <class T>
class Ambient {
public:
    /// Installs a service until the end of the scope, and then puts the previous one back.
    class Scope {
    public:
        explicit Scope(T& service) : _previous(std::exchange(_current, &service)) {}
        ~Scope() { _current = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        T* _previous;
    };

    static T& Get() {
        if (_current == nullptr) {
            throw Error("No " + TypeName(typeid(T*)) + " is installed");
        }
        return *_current;
    }

    static T* Find() { return _current; }

private:
    static inline T* _current = nullptr;
};

}  // namespace hollyfen
