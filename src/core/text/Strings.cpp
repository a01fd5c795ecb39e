/*
 * Searches, splits, parses and escapes text byte by byte, leaving the bytes of non-ASCII
 * characters alone except where `ContainsIgnoreCase` goes through `Utf8`. The number functions all
 * end in `TryParseNumber`: the Try forms hand on its empty result, and the others turn that into a
 * `FormatError`.
 */
#include "core/text/Strings.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/text/Utf8.h"

namespace hollyfen {
namespace {

constexpr std::string_view Blanks = " \t\n\v\f\r";

char LowerAscii(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so it is removed here. In "+-5" it stays, which makes the
    // parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Requiring the end of the text refuses "12a". Empty text and numbers out of the type's range
    // come back as errors, and so give no value.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <class Number>
Number ParseNumber(std::string_view text) {
    if (const auto number = TryParseNumber<Number>(text)) {
        return *number;
    }
    throw FormatError(fmt::format("'{}' is not a valid number", text));
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // For text of blanks alone, the first search finds nothing and the whole text is removed. The
    // second then gives npos, and adding 1 wraps to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LowerAscii, LowerAscii);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // Both sides in capitals: "AÑO" holds "ñ".
    return Contains(Utf8::ToUpper(text), Utf8::ToUpper(part));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" yields "a" and an empty piece here, and the rest, "b", after the loop. Empty text
    // yields one empty piece.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text += i == 0 ? "" : separator;
        text += pieces[i];
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at the start forever, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParseNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::int64_t ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

// FNV-1a.
std::uint32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2'166'136'261;
    for (const char character : text) {
        // The cast matters: whether char is signed depends on the platform, and a negative value
        // would change the hash. The product wraps at 32 bits by design of the algorithm.
        hash = (hash ^ static_cast<unsigned char>(character)) * 16'777'619;
    }
    return hash;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // Lowered for the letter test only; the character is written in its own case.
        const char lower = LowerAscii(character);
        if ((lower >= 'a' && lower <= 'z') || IsAsciiDigit(character) || Contains("-._~", character)) {
            escaped += character;
        } else {
            // Works on bytes, so a space becomes "%20" and "ñ" becomes "%C3%B1". Without the cast,
            // a negative char would not print as two digits.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

}  // namespace hollyfen
