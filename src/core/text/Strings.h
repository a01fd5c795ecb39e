#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small helpers for text. Case is folded for ASCII only, but for `ContainsIgnoreCase`; Utf8.h knows other alphabets.
namespace hollyfen {

constexpr bool IsAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr bool Contains(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

/// The result points into `text`.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
/// Folds the Latin, Greek and Cyrillic alphabets.
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Keeps empty pieces: n separators always give n + 1 of them.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text must be the number, apart from surrounding blanks and a plus sign.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// As above, raising FormatError.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);

/// The same on every platform and in every run, unlike std::hash.
std::uint32_t StableHash(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~", for a link's path or query.
std::string EscapeUrl(std::string_view text);

}  // namespace hollyfen
