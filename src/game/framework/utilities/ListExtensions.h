#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace hollyfen {

/// The first element whose key is the value, or null: `FindBy(config.chats, &GirlChat::girlId, id)`.
template <class List, class Key, class Value>
auto FindBy(List& list, Key keyOf, const Value& value) -> decltype(std::addressof(*std::begin(list))) {
    const auto found = std::ranges::find(list, value, keyOf);
    return found != std::end(list) ? std::addressof(*found) : nullptr;
}

template <class List, class Value, class Key = std::identity>
bool Includes(const List& list, const Value& value, Key keyOf = {}) {
    return FindBy(list, keyOf, value) != nullptr;
}

/// The element at a position that comes from data, or null when the list has no such position.
template <class List>
auto FindAt(List& list, int index) -> decltype(std::addressof(list[0])) {
    return index >= 0 && index < std::ssize(list) ? std::addressof(list[index]) : nullptr;
}

}  // namespace hollyfen
