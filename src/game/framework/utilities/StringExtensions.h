#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/text/Strings.h"
#include "core/text/Utf8.h"

namespace hollyfen {

/// Whether every character is a decimal digit of some script. An empty text counts as numeric.
inline bool IsNumeric(std::string_view text) {
    return std::ranges::all_of(Utf8::Decode(text), Utf8::IsDigit);
}

/// Reads a number with a decimal point or a decimal comma, its sign before or after it, or in parentheses when it is
/// negative: "-1,5", "1.5-" and "(1.5)" are all -1.5. Raises FormatError.
inline float ToFloat(std::string_view text) {
    std::string number = ReplaceAll(Trim(text), ",", ".");
    if (number.size() > 1 && (number.back() == '-' || number.back() == '+')) {
        number.insert(number.begin(), number.back());
        number.pop_back();
    } else if (number.size() > 2 && number.front() == '(' && number.back() == ')') {
        number = "-" + number.substr(1, number.size() - 2);
    }
    return ParseFloat(number);
}

}  // namespace hollyfen
