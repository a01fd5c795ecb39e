#pragma once

#include <string>
#include <string_view>

#include "core/records/Fields.h"
#include "core/savestream/StreamFormat.h"

// Described records to and from the save's binary form: an MS-NRBF stream, which other implementations of that format
// can read and write too.

namespace hollyfen {

/// Objects held by several pointers are written once, and are shared again when read.
std::string WriteSaveStream(Value root);

/// Members are matched by name: unknown ones are skipped, and missing ones keep their defaults. Only the saved classes
/// of the class table are ever made. Any other bytes raise SaveStreamError, and may leave `root` half filled.
void ReadSaveStream(std::string_view bytes, Value root);

template <class T>
std::string ToSaveStream(const T& record) {
    // `Describe` serves both directions, so it cannot be const; writing changes nothing.
    return WriteSaveStream(ValueOf(const_cast<T&>(record)));
}

template <class T>
T FromSaveStream(std::string_view bytes) {
    T record{};
    ReadSaveStream(bytes, ValueOf(record));
    return record;
}

}  // namespace hollyfen
