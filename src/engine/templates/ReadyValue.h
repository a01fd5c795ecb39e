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
/// durations, enumerations, points and colours, and sounds and atlases once their files are known to be there.
class ReadyValue {
public:
    /// Reads `text` as a field of `type` would read it. A type that cannot be read ahead, or a text that does not fit,
    /// leaves it empty, and the build reads the text itself, as ever, with the same error.
    void Prepare(const ValueType& type, std::string_view text, const Assets& assets) { Read(type, text, &assets); }
    /// Keeps what a build has just read from the text, for the builds after it.
    void Remember(const ValueType& type, std::string_view text) { Read(type, text, nullptr); }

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

/// The fields that each component class lists in its `Describe`, in order, with their types: what is known of them
/// decides which attributes can be read ahead.
using FieldTypes = std::map<std::string, std::vector<std::pair<std::string, const ValueType*>>, std::less<>>;

/// Reads ahead every attribute of the element and of those below it that sets a node, or a field of a component whose
/// fields are known.
void PrepareValues(TemplateElement& element, const FieldTypes& types, const Assets& assets);

}  // namespace hollyfen
