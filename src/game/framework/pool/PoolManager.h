#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/async/Weak.h"

namespace hollyfen {

/// What a pool asks of the objects in it.
template <class Key>
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual Key Group() const = 0;
    /// The object has left the pool.
    virtual void Create() = 0;
    /// The pool has accepted the object.
    virtual void OnPush() = 0;
    /// The pool has refused the object.
    virtual void FailedPush() = 0;
};

/// Keeps idle objects in groups and hands them out again, the longest idle first. It owns none of them: one that is
/// destroyed meanwhile is forgotten.
template <class Key, class Object>
class PoolManager {
public:
    /// The limit is on groups, not on objects.
    explicit PoolManager(int maxInstances) : _maxInstances(maxInstances) {}

    int MaxInstances() const { return _maxInstances; }
    void SetMaxInstances(int value) { _maxInstances = value; }

    /// The number of groups that have an object in the pool.
    int InctanceCount() const {
        return CountDistinct([](const Entry& entry) { return entry.group; });
    }

    /// The number of classes that have an object in the pool.
    int CacheCount() const {
        return CountDistinct([](const Entry& entry) { return entry.type; });
    }

    bool CanPush() const { return InctanceCount() + 1 < _maxInstances; }

    bool Contains(const Key& group) const {
        return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.object && entry.group == group; });
    }

    /// Pushing an object that is in the pool already does nothing.
    bool Push(const Key& group, Object& object) {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.object; });
        if (std::ranges::count(_entries, Weak<Object>(object), &Entry::object) > 0) {
            return true;
        }
        if (!CanPush()) {
            object.FailedPush();
            return false;
        }
        object.OnPush();
        _entries.push_back({group, typeid(object), object});
        return true;
    }

    /// The group's first object that is a `T`.
    template <class T = Object>
    T* Pop(const Key& group) {
        return PopFirst<T>([&](const Entry& entry, const T& /*object*/) { return entry.group == group; });
    }

    /// The first object of exactly the class `T`, from any group, that the comparer accepts.
    template <class T>
    T* Pop(const std::function<bool(const T&)>& compare = [](const T&) { return true; }) {
        return PopFirst<T>(
            [&](const Entry& entry, const T& object) { return entry.type == typeid(T) && compare(object); });
    }

    /// Empties the pool, and gives what was in it.
    std::vector<Weak<Object>> Clear() {
        std::vector<Weak<Object>> objects;
        for (const Entry& entry : std::exchange(_entries, {})) {
            objects.push_back(entry.object);
        }
        return objects;
    }

private:
    struct Entry {
        Key group;
        std::type_index type;
        Weak<Object> object;
    };

    template <class T, class Predicate>
    T* PopFirst(Predicate accepts) {
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (T* object = dynamic_cast<T*>(entry->object.Get()); object != nullptr && accepts(*entry, *object)) {
                _entries.erase(entry);
                object->Create();
                return object;
            }
        }
        return nullptr;
    }

    template <class Projection>
    int CountDistinct(Projection project) const {
        std::set<std::invoke_result_t<Projection, const Entry&>> seen;
        for (const Entry& entry : _entries) {
            if (entry.object) {
                seen.insert(project(entry));
            }
        }
        return static_cast<int>(seen.size());
    }

    int _maxInstances;
    /// In push order.
    std::vector<Entry> _entries;
};

}  // namespace hollyfen
