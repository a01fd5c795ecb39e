#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/async/Owner.h"

namespace hollyfen {

/// The untyped list behind `Event` and the signal bus.
///
/// Handlers are called in slot order, and a new handler takes the slot freed last. A call goes through the handlers
/// that were there when it began, except those whose owner has died meanwhile.
class HandlerList {
public:
    /// The bytes of a pointer to member, which tell one handler of an owner from another. All zero for a lambda.
    using Method = std::array<std::byte, 2 * sizeof(void*)>;
    using Call = std::function<void(const void* payload)>;

    struct Handler {
        Lifetime owner;
        Method method{};
        Call call;
        bool removed = false;
    };

    HandlerList() = default;
    /// Handlers belong to the object they were added to, so a copy starts without any.
    HandlerList(const HandlerList&) {}
    HandlerList& operator=(const HandlerList&) { return *this; }

    template <class Callback>
    static Method MethodOf(const Callback& callback) {
        Method method{};
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            static_assert(sizeof(callback) == sizeof(method));
            std::memcpy(method.data(), &callback, sizeof(method));
        }
        return method;
    }

    /// Adding the same method of the same owner again changes nothing.
    std::weak_ptr<Handler> Add(const Owner& owner, const Method& method, Call call);
    void Remove(const Owner& owner, const Method& method);
    void RemoveAll(const Owner& owner);
    void Clear();
    bool IsEmpty() const;
    void Invoke(const void* payload) const;

private:
    void FreeUnusedSlots();

    std::vector<std::shared_ptr<Handler>> _slots;
    std::vector<std::size_t> _freeSlots;
};

/// Lets a lambda handler be removed before its owner ends. Dropping the subscription leaves the handler in place.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<HandlerList::Handler> handler) : _handler(std::move(handler)) {}

    void Cancel() const {
        if (const auto handler = _handler.lock()) {
            handler->removed = true;
        }
    }

private:
    std::weak_ptr<HandlerList::Handler> _handler;
};

/// Calls a method of `owner` or a lambda, with the arguments if it takes them and without if it does not.
template <class OwnerType, class Callback, class... Args>
void InvokeHandler(OwnerType& owner, Callback& callback, const Args&... args) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
        if constexpr (std::invocable<Callback, OwnerType&, const Args&...>) {
            static_cast<void>((owner.*callback)(args...));
        } else {
            static_cast<void>((owner.*callback)());
        }
    } else if constexpr (std::invocable<Callback&, const Args&...>) {
        static_cast<void>(callback(args...));
    } else {
        static_cast<void>(callback());
    }
}

/// A list of listeners, each of which lasts as long as its owner: `button->onClick.Add(*this, &Shop::Buy)`.
template <class... Args>
class Event {
public:
    /// `callback` is a method of the owner or a lambda; it may leave out the event's arguments.
    template <std::derived_from<Owner> OwnerType, class Callback>
    Subscription Add(OwnerType& owner, Callback callback) {
        const auto method = HandlerList::MethodOf(callback);
        auto call = [&owner, callback = std::move(callback)](const void* payload) mutable {
            std::apply([&](const Args&... args) { InvokeHandler(owner, callback, args...); },
                       *static_cast<const Payload*>(payload));
        };
        return Subscription(_handlers.Add(owner, method, std::move(call)));
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) {
        _handlers.Remove(owner, HandlerList::MethodOf(method));
    }

    void RemoveAll(const Owner& owner) { _handlers.RemoveAll(owner); }
    void Clear() { _handlers.Clear(); }
    bool IsEmpty() const { return _handlers.IsEmpty(); }

    /// A listener's error skips the remaining listeners and reaches the caller.
    void Raise(const Args&... args) const {
        const Payload payload(args...);
        _handlers.Invoke(&payload);
    }

private:
    using Payload = std::tuple<const Args&...>;

    HandlerList _handlers;
};

}  // namespace hollyfen
