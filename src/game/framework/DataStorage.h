#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/records/Fields.h"
#include "game/framework/ISaveable.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// The saved store for small pieces of state that do not warrant a save container. Each value keeps its type, and
/// reading it as another raises `InvalidCastError`; only enumerations and `int` stand in for each other.
class DataStorage final : public IGameManager,
                          public ISaveable,
                          public Record,
                          public std::enable_shared_from_this<DataStorage> {
public:
    /// Stores a copy of the value, or the very object when given a `std::shared_ptr`, which may be null.
    template <class T>
    void PutData(std::string_view key, T value) {
        if constexpr (std::is_null_pointer_v<T>) {
            Put(key, {});
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            Put(key, Share(std::make_shared<std::string>(std::move(value))));
        } else if constexpr (detail::IsA<T, std::shared_ptr>) {
            Put(key, Share(std::move(value)));
        } else {
            Put(key, Share(std::make_shared<T>(std::move(value))));
        }
    }

    /// A copy of the value. Nothing when the key is missing, or when it holds none in place of a text or a record.
    template <class T>
    std::optional<T> TryGetData(std::string_view key) const {
        if constexpr (std::is_enum_v<T> || std::same_as<T, int>) {
            const auto number = FindNumber(key);
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else {
            const auto object = TryGetShared<T>(key);
            return object ? std::optional(*object) : std::nullopt;
        }
    }

    /// A missing key is stored with the default, and is saved from then on.
    template <class T>
    T TryGetData(std::string_view key, T defaultValue) {
        if (!Contains(key)) {
            PutData(key, defaultValue);
        }
        return TryGetData<T>(key).value_or(T{});
    }

    /// The stored list, table or record itself: changes to it reach the next save. Null when missing or none.
    template <class T>
    std::shared_ptr<T> TryGetShared(std::string_view key) const {
        return std::static_pointer_cast<T>(Find(key, typeid(T), !std::is_arithmetic_v<T>));
    }

    /// Like `TryGetShared`, but first stores an empty one when there is none.
    template <class T>
    std::shared_ptr<T> GetOrAddShared(std::string_view key) {
        if (!TryGetShared<T>(key)) {
            PutData(key, std::make_shared<T>());
        }
        return TryGetShared<T>(key);
    }

    bool Contains(std::string_view key) const { return Lookup(key) != nullptr; }

    /// The value with whatever type it has, for tools.
    Value Inspect(std::string_view key) const;

    /// Counts every value put and every save or load. An answer worked out from stored numbers, flags and texts alone
    /// holds while it stays the same; a stored record changes in place without it.
    std::uint64_t Revision() const { return _revision; }

    std::shared_ptr<Record> GetSaveContainer() override { return shared_from_this(); }
    void Describe(Fields& fields) override;

private:
    void Put(std::string_view key, SharedValue value);
    std::shared_ptr<void> Find(std::string_view key, const std::type_info& type, bool mayBeNone) const;
    std::optional<int> FindNumber(std::string_view key) const;
    /// Null when the key is missing.
    const SharedValue* Lookup(std::string_view key) const;

    /// Where each key's value is, for the look-ups that the game makes many times a frame. It is made on the first
    /// one after a save or a load, and a copy of the storage makes its own.
    struct Index {
        Index() = default;
        Index(const Index& /*other*/) {}
        Index& operator=(const Index& /*other*/) {
            values.clear();
            made = false;
            return *this;
        }
        ~Index() = default;

        std::unordered_map<std::string_view, const SharedValue*> values;
        bool made = false;
    };

    /// Saved in the order of its keys.
    std::map<std::string, SharedValue, std::less<>> _data;
    mutable Index _index;
    std::uint64_t _revision = 0;
};

}  // namespace hollyfen
