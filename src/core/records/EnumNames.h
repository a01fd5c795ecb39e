#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of an enumeration's values, read from the compiler so that nobody lists them twice.

namespace hollyfen {

struct Enumerator {
    std::string_view name;
    int value = 0;
};

namespace detail {

/// Only values in this range have names.
inline constexpr int LowestEnumerator = -1;
inline constexpr int HighestEnumerator = 110;

/// The compiler spells this function's name with a list like "<(Kind)-1, Kind::First, Kind::Second, (Kind)2>".
template <auto... Values>
constexpr std::string_view SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
constexpr auto FindEnumerators(std::integer_sequence<int, Offsets...> /*offsets*/) {
    std::string_view text = SpellValues<static_cast<E>(LowestEnumerator + Offsets)...>();
    std::pair<std::array<Enumerator, sizeof...(Offsets)>, std::size_t> found{};
    text.remove_prefix(text.find('<') + 1);
    for (int value = LowestEnumerator; value <= HighestEnumerator; ++value) {
        const std::string_view item = text.substr(0, text.find_first_of(",>"));
        const std::string_view name = item.substr(item.rfind(':') + 1);
        if (name.find(')') == std::string_view::npos) {
            found.first[found.second++] = {name, value};
        }
        text.remove_prefix(item.size() + 1);
    }
    return found;
}

template <class E>
inline constexpr auto EnumeratorTable =
    FindEnumerators<E>(std::make_integer_sequence<int, HighestEnumerator - LowestEnumerator + 1>());

}  // namespace detail

/// The named values of a scoped enumeration, in rising order.
template <class E>
    requires std::is_enum_v<E>
constexpr std::span<const Enumerator> Enumerators() {
    return {detail::EnumeratorTable<E>.first.data(), detail::EnumeratorTable<E>.second};
}

/// The value's name, or its number when it has none.
std::string EnumName(std::span<const Enumerator> enumerators, int value);

/// Reads a name, or a number.
std::optional<int> ParseEnum(std::span<const Enumerator> enumerators, std::string_view text);

template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    return EnumName(Enumerators<E>(), static_cast<int>(value));
}

template <class E>
    requires std::is_enum_v<E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = ParseEnum(Enumerators<E>(), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace hollyfen
