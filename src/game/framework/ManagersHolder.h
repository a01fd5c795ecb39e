#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

#include "core/async/Owner.h"
#include "core/async/Weak.h"

namespace hollyfen {

/// The base of everything that can be registered. Interfaces derive from it virtually.
class IGameManager : public virtual Owner {};

enum class GetManagerFilter {
    /// The entry under exactly that key.
    SpecificType,
    /// The first entry whose key is, or derives from, the type asked for.
    AnyAssignable,
};

/// The registry in which managers are published and found by type. The key decides what finds an entry: a manager
/// registered under an interface is not found by its class.
class ManagersHolder {
public:
    ManagersHolder() = delete;

    /// Registers a manager under `Key`, in place of an earlier one, and keeps it in memory until it is replaced.
    template <std::derived_from<IGameManager> Key>
    static Key& AddManager(std::shared_ptr<Key> manager) {
        Key& added = *manager;
        Add(KeyOf<Key>(), added, std::move(manager));
        return added;
    }

    /// Registers something that lives elsewhere, such as a component. It is found until its life ends.
    template <std::derived_from<IGameManager> Key>
    static void AddManager(Key& manager) {
        Add(KeyOf<Key>(), manager, nullptr);
    }

    /// Makes a manager and registers it under its class.
    template <std::derived_from<IGameManager> Manager, class... Args>
    static Manager& Create(Args&&... args) {
        return AddManager(std::make_shared<Manager>(std::forward<Args>(args)...));
    }

    /// Removes the entry under the manager's class, whichever object it holds.
    static void RemoveManager(const IGameManager& manager);

    template <class T>
    static T* TryGetManager(GetManagerFilter filter = GetManagerFilter::AnyAssignable) {
        return dynamic_cast<T*>(Find(KeyOf<T>(), filter));
    }

    /// A share in the manager kept under exactly `Key`, for one that wraps it and takes its place. Null without one.
    template <class Key>
    static std::shared_ptr<Key> TryGetShared() {
        return std::dynamic_pointer_cast<Key>(FindKept(typeid(Key)));
    }

    /// Counts the restarts announced on the bus, after each of which the references look their managers up again.
    static std::uint64_t Restarts() { return _restarts; }
    /// Called by the bus as it delivers the restart's signal.
    static void NoteRestart() { ++_restarts; }
    /// Counts the times that the registry was emptied, after which every reference looks again.
    static std::uint64_t Clears() { return _clears; }
    /// Whether a bus is registered, on which a restart would be announced.
    static bool HasBus();

    /// Ends the life of every manager that the registry keeps, for a restart. They can be read until replaced.
    static void EndManagers();

    /// Empties the registry when the application ends.
    static void Clear();

private:
    /// A type, and how to tell whether another derives from it. `holds` tells whether an object is one: a key is a base
    /// of its object's class, so an object that is no `T` has no key that derives from `T`, and most lookups settle it
    /// there. Only a handler can test whether one class derives from another without an object of it, a throw and a
    /// catch, asked once a pair and only where the object is a `T`.
    struct Key {
        const std::type_info* type;
        bool (*holds)(IGameManager& object);
        void (*throwPointer)();
        bool (*catchesPointer)(void (*throwPointer)());
    };
    struct Table;

    template <class T>
    static Key KeyOf() {
        return {&typeid(T), [](IGameManager& object) { return dynamic_cast<T*>(&object) != nullptr; },
                [] { throw static_cast<T*>(nullptr); },
                [](void (*throwPointer)()) {
                    try {
                        throwPointer();
                    } catch (T*) {
                        return true;
                    } catch (...) {
                    }
                    return false;
                }};
    }

    static Table& Managers();
    static void Add(const Key& key, IGameManager& manager, std::shared_ptr<IGameManager> keeper);
    static IGameManager* Find(const Key& wanted, GetManagerFilter filter);
    static std::shared_ptr<IGameManager> FindKept(const std::type_info& key);

    static inline std::uint64_t _restarts = 0;
    static inline std::uint64_t _clears = 0;
};

}  // namespace hollyfen
