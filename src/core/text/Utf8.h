#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// All text in the game is UTF-8. These functions see it as characters; a malformed byte reads as U+FFFD.
namespace hollyfen::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// Reads the character at `offset`, which must be inside the text, and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);

std::size_t Length(std::string_view text);
/// The first `count` characters. The result points into `text`.
std::string_view Prefix(std::string_view text, std::size_t count);

/// A decimal digit of any script.
bool IsDigit(char32_t character);
/// Knows the Latin, Greek and Cyrillic alphabets.
std::string ToUpper(std::string_view text);

}  // namespace hollyfen::Utf8
