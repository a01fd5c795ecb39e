#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/async/Owner.h"

namespace hollyfen {

/// What a window is opened with: values of any type, read by position. `{girlId, "title", Guarded(*this, done)}`.
/// Any text is kept as a `std::string` and any callback without arguments as an `Action`.
class WindowArgs {
public:
    struct Argument {
        template <class T>
            requires(!std::same_as<T, Argument> && !std::same_as<T, WindowArgs>)
        Argument(T given) {
            if constexpr (std::is_null_pointer_v<T>) {
                value.reset();
            } else if constexpr (std::convertible_to<T, std::string_view>) {
                value = std::string(std::move(given));
            } else if constexpr (std::invocable<T&>) {
                value = Action(std::move(given));
            } else {
                value = std::move(given);
            }
        }

        std::any value;
    };

    WindowArgs() = default;
    WindowArgs(std::initializer_list<Argument> arguments) : _arguments(arguments) {}

    static WindowArgs FromList(std::vector<Argument> arguments) {
        WindowArgs args;
        args._arguments = std::move(arguments);
        return args;
    }

    std::size_t Count() const { return _arguments.size(); }

    /// Null when the argument is missing or of another type.
    template <class T>
    const T* TryGet(std::size_t index) const {
        return index < _arguments.size() ? std::any_cast<T>(&_arguments[index].value) : nullptr;
    }

    template <class T>
    T GetOr(std::size_t index, T fallback = {}) const {
        const T* argument = TryGet<T>(index);
        return argument != nullptr ? *argument : std::move(fallback);
    }

    /// Raises an `InvalidCastError` when the argument is missing or of another type.
    template <class T>
    const T& Get(std::size_t index) const {
        const T* argument = TryGet<T>(index);
        if (argument == nullptr) {
            Refuse(index, typeid(T));
        }
        return *argument;
    }

private:
    [[noreturn]] static void Refuse(std::size_t index, const std::type_info& wanted);

    std::vector<Argument> _arguments;
};

}  // namespace hollyfen
