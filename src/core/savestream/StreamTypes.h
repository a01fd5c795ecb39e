#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "core/records/Value.h"
#include "core/savestream/StreamFormat.h"

namespace hollyfen {

/// The code library that a stream says a class comes from. The format's own needs no record.
enum class StreamLibrary : std::int32_t { Standard = 0, Game = 2, Collections = 3, Numerics = 4 };

/// A type as the stream knows it.
struct StreamType {
    std::string name;
    StreamLibrary library = StreamLibrary::Standard;
    StreamFormat::Declared declared = StreamFormat::Declared::SystemClass;
    /// Of a primitive, or of the items of an array of them.
    StreamFormat::Primitive primitive = StreamFormat::Primitive::None;

    StreamType Array() const;
};

/// Translates between the game's types and the stream's class names, and remembers what it has worked out.
class StreamTypes {
public:
    static constexpr std::array NamedLibraries = {StreamLibrary::Game, StreamLibrary::Collections,
                                                  StreamLibrary::Numerics};

    static std::string_view LibraryName(StreamLibrary library);
    /// Two names mean the same class when they are equal in this form.
    static std::string WithoutLibraries(std::string_view className);

    static StreamType OfPrimitive(StreamFormat::Primitive primitive);
    static StreamType OfManagerReference(std::string_view managerClass);
    /// What the private members of a base class are prefixed with, such as "Wallet`1+".
    static std::string InheritedPrefix(const std::type_info& base);

    /// Raises an error for a type that cannot be saved.
    const StreamType& Of(const ValueType& type);
    StreamType PairOf(const ValueType& map);
    StreamType ComparerOf(const ValueType& map);

    /// The saved class of that name, or null.
    const ValueType* Find(std::string_view className);

private:
    StreamType Translate(const ValueType& type);

    std::unordered_map<const ValueType*, StreamType> _translated;
    std::map<std::string, const ValueType*> _savedClasses;
};

}  // namespace hollyfen
