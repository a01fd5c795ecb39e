/*
 * Builds the run-time descriptions through which codecs read and fill C++ values that they know
 * only by address. MakeValueType examines what a type can do and fills a ValueType with functions
 * that cast the address back to that type. TypeOf keeps one description per type, and ValueOf
 * pairs it with a variable's address. Functions that reach an element return such a pair again, so
 * a codec can go on to any depth. Share, SavedClass and TaggedClass enter types in the class
 * table.
 */
#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records/ClassTable.h"
#include "core/records/SavedArray.h"
#include "core/records/Value.h"

namespace hollyfen {

/// The run-time description of a C++ type.
template <class T>
const ValueType& TypeOf();

/// A type with a `DescribedAs` alias is seen by codecs as that base class.
template <class T>
Value ValueOf(T& variable) {
    if constexpr (requires { typename T::DescribedAs; }) {
        // The conversion to the base must come before the address loses its type, because the base
        // part may lie at another offset than the whole object.
        return {static_cast<typename T::DescribedAs*>(&variable), &TypeOf<typename T::DescribedAs>()};
    } else {
        return {&variable, &TypeOf<T>()};
    }
}

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
// Matches the template itself, not classes derived from it: a SavedArray is no std::vector here
// and has to be asked for separately.
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

// Nothing is checked: the address must have come from a pointer to exactly this T.
template <class T>
T& Cast(void* value) {
    return *static_cast<T*>(value);
}

template <class T>
const T& Cast(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
void DescribeEnum(ValueType& type) {
    type.kind = ValueKind::Enum;
    type.enumerators = Enumerators<T>();
    type.getNumber = [](const void* value) { return static_cast<int>(Cast<T>(value)); };
    // Takes any number, whether or not an enumerator has it.
    type.setNumber = [](void* value, int number) { Cast<T>(value) = static_cast<T>(number); };
}

template <class T>
void DescribeRecord(ValueType& type) {
    type.kind = ValueKind::Record;
    type.describe = [](void* value, Fields& fields) { Cast<T>(value).Describe(fields); };
    // A void pointer cannot be the source of a dynamic_cast. This function gives back a Record
    // pointer, from which pointTo can reach other classes of the object.
    if constexpr (std::derived_from<T, Record>) {
        type.asRecord = [](void* value) -> Record* { return &Cast<T>(value); };
    }
}

template <class T>
void DescribeSequence(ValueType& type) {
    type.kind = IsA<T, std::deque> ? ValueKind::Queue : ValueKind::List;
    type.isArray = IsA<T, SavedArray>;
    // Stores the function and does not call it. A record that holds a list of its own type would
    // otherwise enter TypeOf again while its static is still being initialised.
    type.element = &TypeOf<typename T::value_type>;
    type.size = [](const void* value) { return Cast<T>(value).size(); };
    type.clear = [](void* value) { Cast<T>(value).clear(); };
    // The index must be below the size. The result refers to the element in place, so growing or
    // clearing the container may invalidate it.
    type.at = [](void* value, std::size_t index) { return ValueOf(Cast<T>(value)[index]); };
    type.append = [](void* value) { return ValueOf(Cast<T>(value).emplace_back()); };
}

template <class T>
void DescribeMap(ValueType& type) {
    using Key = typename T::key_type;
    type.kind = ValueKind::Map;
    type.key = &TypeOf<Key>;
    type.element = &TypeOf<typename T::mapped_type>;
    type.size = [](const void* value) -> std::size_t { return Cast<T>(value).size(); };
    type.clear = [](void* value) { Cast<T>(value).clear(); };
    // A missing key is added with a default value.
    type.entry = [](void* value, const void* key) { return ValueOf(Cast<T>(value)[Cast<Key>(key)]); };
    type.forEachEntry = [](void* value, const ValueType::EntryVisitor& visit) {
        for (auto& [key, mapped] : Cast<T>(value)) {
            // Map keys are const, while ValueOf takes a variable it may change. The visitor gets a
            // copy that lasts for this one call, but the mapped value is the real one.
            Key copy = key;
            visit(ValueOf(copy), ValueOf(mapped));
        }
    };
}

// Shared by optionals and pointers: the size is 0 or 1, and at may be called only when it is 1, as
// it dereferences without looking at the index.
template <class T, class Element>
void DescribeNullable(ValueType& type) {
    type.element = &TypeOf<Element>;
    type.size = [](const void* value) -> std::size_t { return Cast<T>(value) ? 1 : 0; };
    type.clear = [](void* value) { Cast<T>(value).reset(); };
    type.at = [](void* value, std::size_t /*index*/) { return ValueOf(*Cast<T>(value)); };
}

template <class T>
void DescribeOptional(ValueType& type) {
    DescribeNullable<T, typename T::value_type>(type);
    type.kind = ValueKind::Optional;
    type.append = [](void* value) { return ValueOf(Cast<T>(value).emplace()); };
}

template <class T>
void DescribePointer(ValueType& type) {
    using Target = typename T::element_type;
    DescribeNullable<T, Target>(type);
    type.kind = ValueKind::Pointer;
    // An abstract target, or one without a default constructor, gets no append; such a pointer can
    // be set only through pointTo.
    if constexpr (std::default_initializable<Target>) {
        type.append = [](void* value) { return ValueOf(*(Cast<T>(value) = std::make_shared<Target>())); };
    }
    type.pointTo = [](void* value, const SharedValue& object) {
        // As covers the case where the object is described as the target type itself. For records
        // the dynamic_cast then decides, so that a pointer to a base also accepts a derived
        // object.
        Target* target = object.Get().As<Target>();
        if constexpr (std::derived_from<Target, Record>) {
            if (object.type->asRecord != nullptr) {
                target = dynamic_cast<Target*>(object.type->asRecord(object.object.get()));
            }
        }
        if (target != nullptr) {
            // Shares ownership of the whole object while pointing at its Target part, so the
            // original deleter still runs. When nothing fits, the pointer stays as it was.
            Cast<T>(value) = T(object.object, target);
        }
        return target != nullptr;
    };
}

/// One `std::make_shared` for every described type would take a quarter of a file's compile time.
template <class T>
std::shared_ptr<void> Create() {
    // A type with weak_from_this needs a shared_ptr made with its real type. Built from a void
    // pointer, as below, its weak reference would stay empty.
    if constexpr (requires(T& object) { object.weak_from_this(); }) {
        return std::make_shared<T>();
    } else {
        // The pointer is void by then, so the deleter has to remember the type for the right
        // destructor to run.
        void (*destroy)(void*) = [](void* object) { delete static_cast<T*>(object); };
        return {static_cast<void*>(new T()), destroy};
    }
}

template <class T>
ValueType MakeValueType() {
    ValueType type{.info = &typeid(T)};
    if constexpr (std::default_initializable<T>) {
        type.create = &Create<T>;
    }
    if constexpr (requires(std::string_view text) {
                      { T::Parse(text) } -> std::same_as<T>;
                  }) {
        type.parse = [](void* value, std::string_view text) { Cast<T>(value) = T::Parse(text); };
    }
    if constexpr (requires(T& reference, Linker& linker) { reference.Link(linker); }) {
        type.link = [](void* value, Linker& linker) { Cast<T>(value).Link(linker); };
    }
    // The order counts: a type with Describe is a record even if it also looks like a container.
    // Having a mapped_type is enough for a map, which lets OrderedMap in beside std::map. A type
    // that fits no branch keeps the kind a new ValueType starts with.
    if constexpr (std::is_enum_v<T>) {
        DescribeEnum<T>(type);
    } else if constexpr (requires(T& record, Fields& fields) { record.Describe(fields); }) {
        DescribeRecord<T>(type);
    } else if constexpr (IsA<T, std::vector> || IsA<T, SavedArray> || IsA<T, std::deque>) {
        DescribeSequence<T>(type);
    } else if constexpr (requires { typename T::mapped_type; }) {
        DescribeMap<T>(type);
    } else if constexpr (IsA<T, std::optional>) {
        DescribeOptional<T>(type);
    } else if constexpr (IsA<T, std::shared_ptr>) {
        DescribePointer<T>(type);
    }
    return type;
}

template <class T>
inline const ClassEntry Shareable = ClassTable::AddSaved(&TypeOf<T>, {});

}  // namespace detail

template <class T>
const ValueType& TypeOf() {
    // Built on first use, and its address stays the same from then on, so descriptions can be
    // compared by address.
    static const ValueType type = detail::MakeValueType<T>();
    return type;
}

/// Using this anywhere enters `T` in the class table at start-up, so whatever can be stored can also be loaded.
template <class T>
SharedValue Share(std::shared_ptr<T> object) {
    // Naming the variable makes the compiler instantiate it, and its initialiser is what enters
    // the type.
    static_cast<void>(detail::Shareable<T>);
    return {std::move(object), &TypeOf<T>()};
}

/// Gives a record or an enumeration its full class name in the save stream, which also serves as its JSON class tag.
/// A nested class is "Outer+Inner". Keep the result in a constant at namespace scope.
template <class T>
ClassEntry SavedClass(std::string_view name) {
    return ClassTable::AddSaved(&TypeOf<T>, name);
}

/// Lets a JSON class tag name a derived record that is never saved.
template <std::derived_from<Record> T>
ClassEntry TaggedClass(std::string_view name) {
    return ClassTable::AddTagged(&TypeOf<T>, name);
}

}  // namespace hollyfen
