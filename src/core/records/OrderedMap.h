#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace hollyfen {

/// A small map that keeps its entries in the order they were added, such as the order of a JSON object's keys.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using Entry = std::pair<Key, Mapped>;

    /// A key without an entry gets one, with the default value.
    Mapped& operator[](const Key& key) {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        return entry != _entries.end() ? entry->second : _entries.emplace_back(key, Mapped{}).second;
    }

    bool contains(const Key& key) const { return std::ranges::count(_entries, key, &Entry::first) > 0; }
    std::size_t size() const { return _entries.size(); }
    void clear() { _entries.clear(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace hollyfen
