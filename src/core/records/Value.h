#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

#include "core/records/EnumNames.h"

namespace hollyfen {

class Fields;
class Linker;
struct ValueType;

enum class ValueKind {
    /// A number, a text or another type that a codec knows by its C++ type, or through `parse`.
    Leaf,
    Enum,
    /// Anything with `Describe`.
    Record,
    /// `std::vector`
    List,
    /// `std::deque`
    Queue,
    /// `std::map` or `std::unordered_map`
    Map,
    /// `std::optional`
    Optional,
    /// `std::shared_ptr`. It may hold a derived class when its target is a `Record`.
    Pointer,
};

/// A variable whose type is known only at run time. This is all that a codec sees of a field.
struct Value {
    void* address = nullptr;
    const ValueType* type = nullptr;

    explicit operator bool() const { return address != nullptr; }

    /// The variable, if its type is exactly `T`.
    template <class T>
    T* As() const;
};

/// A value on the heap, with its run-time type. Copies share it. It may hold nothing.
struct SharedValue {
    std::shared_ptr<void> object;
    const ValueType* type = nullptr;

    explicit operator bool() const { return object != nullptr; }
    Value Get() const { return {object.get(), type}; }
};

/// The base of records that are held through a pointer to a base class.
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    virtual void Describe(Fields& fields) = 0;
};

/// What can be done with the values of one type. Only the operations of its kind are set.
struct ValueType {
    using ValueVisitor = std::function<void(Value)>;
    using EntryVisitor = std::function<void(Value key, Value value)>;

    ValueKind kind = ValueKind::Leaf;
    const std::type_info* info = nullptr;

    /// Makes a default value; not set for abstract classes.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Set for types with a `static T Parse(std::string_view)`, which raises an error for a bad text.
    void (*parse)(void* value, std::string_view text) = nullptr;
    /// Set for types with a `void Link(Linker&)`: references, which only a template can fill in.
    void (*link)(void* value, Linker& linker) = nullptr;

    // Enum
    std::span<const Enumerator> enumerators;
    int (*getNumber)(const void* value) = nullptr;
    void (*setNumber)(void* value, int number) = nullptr;

    // Record
    void (*describe)(void* value, Fields& fields) = nullptr;
    /// Set for classes derived from `Record`.
    Record* (*asRecord)(void* value) = nullptr;

    // Every kind that holds other values; an optional or a pointer holds at most one.
    const ValueType& (*element)() = nullptr;
    std::size_t (*size)(const void* value) = nullptr;
    void (*clear)(void* value) = nullptr;
    /// Not for maps. A pointer gives its target as the declared type.
    Value (*at)(void* value, std::size_t index) = nullptr;
    /// Not for maps. Adds a default element, or sets the one of an optional or a pointer.
    Value (*append)(void* value) = nullptr;

    // List
    /// Set for `SavedArray`.
    bool isArray = false;

    // Map
    const ValueType& (*key)() = nullptr;
    void (*forEachEntry)(void* value, const EntryVisitor& visit) = nullptr;
    /// The entry's value, added when missing. `key` points at a variable of the key type.
    Value (*entry)(void* value, const void* key) = nullptr;

    // Pointer
    /// False when the object is neither of the declared type nor derived from it.
    bool (*pointTo)(void* value, const SharedValue& object) = nullptr;
};

template <class T>
T* Value::As() const {
    return type != nullptr && *type->info == typeid(T) ? static_cast<T*>(address) : nullptr;
}

}  // namespace hollyfen
