#pragma once

#include <bit>
#include <cstdint>

#include "core/Errors.h"

namespace hollyfen {

/// Bytes that are not a save stream, or a stream that does not fit the game's records.
class SaveStreamError : public ParseError {
public:
    using ParseError::ParseError;
};

/// The codes of the published MS-NRBF object-graph format, which saves are written in.
namespace StreamFormat {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;
/// A date's kind lies above its ticks.
constexpr int DateKindShift = 62;

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithTypes = 4,
    ClassWithTypes = 5,
    String = 6,
    Array = 7,
    BoxedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullRun256 = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a member or an array's items are declared.
enum class Declared : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class Primitive : std::uint8_t {
    /// Not in the format: stands for a value that is a record of its own.
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

}  // namespace StreamFormat
}  // namespace hollyfen
