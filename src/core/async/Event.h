#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_map>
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

    /// Tells every list that one of its handlers may have stopped listening: an owner has ended or a subscription
    /// been cancelled. Until the next such ending a list knows its slots are all in use without looking at them.
    static void NoteEnding() { _endings.fetch_add(1, std::memory_order_relaxed); }

private:
    /// An owner's method, to find the slot that already holds it without going through every slot.
    struct Key {
        const void* owner;
        Method method;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    void FreeUnusedSlots();

    static inline std::atomic<std::uint64_t> _endings{0};

    std::vector<std::shared_ptr<Handler>> _slots;
    std::vector<std::size_t> _freeSlots;
    /// The slot of every method handler in use. Lambdas are never the same handler twice, so they are not here.
    std::unordered_map<Key, std::size_t, KeyHash> _slotOfMethod;
    /// The count of endings when the slots were last freed; while it stands, no slot has fallen out of use since.
    std::uint64_t _endingsSeen = 0;
    /// A handler was added for an owner already gone, so its slot is to be freed at the next change.
    bool _sweepDue = false;
};

/// Lets a lambda handler be removed before its owner ends. Dropping the subscription leaves the handler in place.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<HandlerList::Handler> handler) : _handler(std::move(handler)) {}

    void Cancel() const {
        if (const auto handler = _handler.lock(); handler && !handler->removed) {
            handler->removed = true;
            HandlerList::NoteEnding();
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
