#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What reading and writing dates and time spans have in common.
namespace hollyfen::TimePattern {

/// A run of one field letter, such as "yyyy", or one literal character.
struct Token {
    char character;
    /// 0 for a literal.
    std::size_t width;
};

/// Any character outside `fieldLetters`, after a backslash or between single quotes is a literal.
std::vector<Token> Split(std::string_view pattern, std::string_view fieldLetters);

/// The first `width` decimals of a fraction of a second.
std::string FractionDigits(std::int64_t ticks, std::size_t width);

/// Each removes what it has read from the front of `text`, and leaves the text alone when it is not there.
bool Take(std::string_view& text, std::string_view expected);
std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits);
/// Reads ".25" as ticks; 0 when no fraction follows.
std::int64_t TakeFraction(std::string_view& text);

}  // namespace hollyfen::TimePattern
