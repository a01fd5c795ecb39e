/*
 * Splits a request's target into path steps and query parameters and undoes the percent escapes.
 * Parsing cuts at the separators first and unescapes the pieces afterwards, so an escaped
 * separator stays part of its piece.
 */
#include "core/wire/Http.h"

#include <algorithm>
#include <charconv>

#include "core/Errors.h"

namespace hollyfen {
namespace {

/// Takes the text up to the separator off the front of `rest`, and the separator with it.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    // Without the separator the piece is all of `rest`, and the `min` below keeps the removal
    // within it.
    const std::string_view piece = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    return piece;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Both digits must be read: "%4" at the end of the text stops after one and throws.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2) {
            throw FormatError("Broken escape in the address");
        }
        plain += static_cast<char>(byte);
        at += 2;
    }
    return plain;
}

}  // namespace

HttpTarget HttpTarget::Parse(std::string_view target) {
    HttpTarget parsed;
    std::string_view path = TakeUntil(target, '?');
    // Drops the empty piece before the leading slash, so "/a/b" gives "a" and "b".
    TakeUntil(path, '/');
    while (!path.empty()) {
        parsed.path.push_back(Unescape(TakeUntil(path, '/')));
    }
    while (!target.empty()) {
        std::string_view value = TakeUntil(target, '&');
        const std::string name = Unescape(TakeUntil(value, '='));
        // A repeated name keeps its last value; "c=d=e" gives "d=e", and a bare "c" an empty
        // value.
        parsed.query[name] = Unescape(value);
    }
    return parsed;
}

std::string HttpTarget::Parameter(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

}  // namespace hollyfen
