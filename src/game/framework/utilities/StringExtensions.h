#pragma once

#include <algorithm>
#include <string_view>

#include "core/text/Strings.h"
#include "core/text/Utf8.h"

namespace hollyfen {

/// Whether every character is a decimal digit of some script. An empty text counts as numeric.
inline bool IsNumeric(std::string_view text) {
    return std::ranges::all_of(Utf8::Decode(text), Utf8::IsDigit);
}

/// Reads a number with a decimal point or a decimal comma. Raises FormatError.
inline float ToFloat(std::string_view text) {
    return ParseFloat(ReplaceAll(text, ",", "."));
}

}  // namespace hollyfen
