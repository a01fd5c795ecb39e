#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace hollyfen {

/// Values of any type under text keys, in memory only.
class GlobalParams {
public:
    static constexpr std::string_view ConfigPath = "GlobalParams.json";

    /// Null when the key is absent or holds another type.
    template <class T>
    const T* Get(const std::string& key) const {
        const auto entry = _values.find(key);
        return entry != _values.end() ? std::any_cast<T>(&entry->second) : nullptr;
    }

    template <class T>
    void Set(const std::string& key, T value) {
        _values[key] = std::move(value);
    }

    std::size_t Count() const { return _values.size(); }
    void Remove(const std::string& key) { _values.erase(key); }
    void Clear() { _values.clear(); }
    const std::map<std::string, std::any>& GetAll() const { return _values; }

private:
    std::map<std::string, std::any> _values;
};

}  // namespace hollyfen
