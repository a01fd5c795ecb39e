#pragma once

#include <concepts>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "core/async/Event.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// The synchronous bus on which features tell each other what has happened. A signal is a plain struct, and reaches
/// the subscribers of exactly the type named at the call, in the order of an `Event`.
class ISignalSystem : public virtual IGameManager {
public:
    /// `callback` is a method of the owner or a lambda; it takes the signal or nothing.
    template <class T, std::derived_from<Owner> OwnerType, class Callback>
    Subscription Subscribe(OwnerType& owner, Callback callback) {
        const auto method = HandlerList::MethodOf(callback);
        auto call = [&owner, callback = std::move(callback)](const void* signal) mutable {
            InvokeHandler(owner, callback, *static_cast<const T*>(signal));
        };
        return Subscription(HandlersOf(typeid(T)).Add(owner, method, std::move(call)));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Owner& owner, Method method) {
        HandlersOf(typeid(T)).Remove(owner, HandlerList::MethodOf(method));
    }

    /// Removes all of the owner's handlers of this signal.
    template <class T>
    void Unsubscribe(const Owner& owner) {
        HandlersOf(typeid(T)).RemoveAll(owner);
    }

    /// A handler's error is logged, skips the remaining handlers and reaches the caller.
    template <class T>
    void Fire(const T& signal) {
        Deliver(typeid(T), &signal);
    }

protected:
    virtual HandlerList& HandlersOf(std::type_index type) = 0;
    virtual void Deliver(std::type_index type, const void* signal) = 0;
};

/// The bus of one run of the game; every start makes a new one.
class SignalSystem final : public ISignalSystem {
private:
    HandlerList& HandlersOf(std::type_index type) override { return _callbackMap[type]; }
    void Deliver(std::type_index type, const void* signal) override;

    std::unordered_map<std::type_index, HandlerList> _callbackMap;
};

}  // namespace hollyfen
