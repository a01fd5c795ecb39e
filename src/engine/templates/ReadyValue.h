#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records/TypeOf.h"

namespace hollyfen {

class Assets;
struct TemplateElement;

/// A field's value read from an attribute's text ahead of any build, by the thread that expands the templates, so that
/// a build only copies it. It holds only types whose text means the same whatever the game's state: numbers, flags,
/// durations, enumerations, points and colours, and sounds and atlases once their files are known to be there; and a
/// picture once a build on the main thread has found it.
class ReadyValue {
public:
    /// Reads `text` as a field of `type` would read it. A type that cannot be read ahead, or a text that does not fit,
    /// leaves it empty, and the build reads the text itself, as ever, with the same error.
    void Prepare(const ValueType& type, std::string_view text, const Assets& assets) { Read(type, text, &assets); }
    /// Keeps what a build has just read from the text into `value`, for the builds after it.
    void Remember(Value value, std::string_view text);

    /// Sets the variable when this holds a value of exactly its type; `text` is the attribute's own.
    bool SetInto(Value value, std::string_view text) const;

    /// Holds a value that the caller reads back with `Get`, such as a node's anchors.
    template <class T>
    void Hold(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(Bytes));
        _type = &TypeOf<T>();
        _inner = false;
        _leaf = Leaf::Bytes;
        _size = sizeof(T);
        std::memcpy(_bytes.data(), &value, sizeof(T));
    }

    /// Null unless this holds a `T`.
    template <class T>
    const T* Get() const {
        return _type == &TypeOf<T>() ? std::launder(reinterpret_cast<const T*>(_bytes.data())) : nullptr;
    }

    bool IsEmpty() const { return _type == nullptr; }

private:
    using Bytes = std::array<std::byte, 16>;
    /// How the value is set: copied as it is, through the enumeration's setter, or made from the text.
    enum class Leaf : std::uint8_t { Bytes, Enumerator, Sound, Atlas };

    /// Without assets, the text is known to have been read as this type already.
    void Read(const ValueType& type, std::string_view text, const Assets* assets);
    bool ReadLeaf(const ValueType& type, std::string_view text, const Assets* assets);

    alignas(8) Bytes _bytes{};
    /// The field's declared type, an `optional` included.
    const ValueType* _type = nullptr;
    /// For an `optional`, whether the value is the one it holds.
    bool _inner = false;
    Leaf _leaf = Leaf::Bytes;
    std::uint8_t _size = 0;
};

/// What one component class lists in its `Describe`, learned once from one of it: what is known of it decides which
/// attributes can be read ahead, and lets a build set the fields without asking `Describe` again.
struct ClassFields {
    /// Stands for the flag that every component has, which is no field of its own.
    static constexpr std::ptrdiff_t EnabledFlag = PTRDIFF_MIN;

    struct Field {
        std::string name;
        const ValueType* type = nullptr;
        /// From the component's address.
        std::ptrdiff_t offset = EnabledFlag;
        /// A reference that a template must fill in, as it is empty in a new component.
        bool required = false;
    };

    /// In the order listed, "enabled" first.
    std::vector<Field> fields;
    /// Whether every field lies inside the component, so that its offset finds it in any other of the class.
    bool placed = false;
};

/// The fields of each component class by its name.
using FieldTypes = std::map<std::string, ClassFields, std::less<>>;

/// Reads ahead every attribute of the element and of those below it that sets a node, or a field of a component whose
/// fields are known.
void PrepareValues(TemplateElement& element, const FieldTypes& types, const Assets& assets);

}  // namespace hollyfen
