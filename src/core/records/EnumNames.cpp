/*
 * Looks enumerators up by value or by name and falls back to decimal numbers both ways, so a value
 * without a name survives being written and read again.
 */
#include "core/records/EnumNames.h"

#include <charconv>

namespace hollyfen {

std::string EnumName(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found != enumerators.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int> ParseEnum(std::span<const Enumerator> enumerators, std::string_view text) {
    if (const auto found = std::ranges::find(enumerators, text, &Enumerator::name); found != enumerators.end()) {
        return found->value;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text: "12x", an empty text and an overflow all give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace hollyfen
