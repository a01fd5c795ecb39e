#pragma once

#include <string>
#include <string_view>

#include "core/records/Fields.h"
#include "core/records/JsonValue.h"

// Described records, and lists and maps of them, to and from JSON.
//
// Members are written in the order of `Describe`. On reading, an unknown member is ignored and a missing one keeps
// its default; an `optional` or a `shared_ptr` tells missing from empty. Enumerations are read by name or number and
// written by number (as map keys, by name). A field of type `Json` takes any value as it is.

namespace hollyfen {

/// Whether an object's "$type" member may pick a class derived from the one that a `shared_ptr` declares.
enum class ClassTags { Ignore, Honour };

/// Raises JsonError, with the path of the value that does not fit.
void ReadJson(const Json& json, Value target, ClassTags tags = ClassTags::Ignore);
Json WriteJson(Value source, ClassTags tags = ClassTags::Ignore);

template <class T>
T FromJsonValue(const Json& json, ClassTags tags = ClassTags::Ignore) {
    T value{};
    ReadJson(json, ValueOf(value), tags);
    return value;
}

/// Raises JsonError.
template <class T>
T FromJson(std::string_view text, ClassTags tags = ClassTags::Ignore) {
    return FromJsonValue<T>(Json::Parse(text), tags);
}

template <class T>
Json ToJsonValue(const T& value, ClassTags tags = ClassTags::Ignore) {
    // `Describe` serves both directions, so it cannot be const; writing changes nothing.
    return WriteJson(ValueOf(const_cast<T&>(value)), tags);
}

template <class T>
std::string ToJson(const T& value, ClassTags tags = ClassTags::Ignore) {
    return ToJsonValue(value, tags).ToString();
}

}  // namespace hollyfen
