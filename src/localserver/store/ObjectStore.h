#pragma once

#include <optional>
#include <string>

#include "core/records/Json.h"
#include "core/wire/ApiRecords.h"
#include "core/wire/ServerNames.h"
#include "localserver/store/Database.h"

namespace hollyfen {

/// JSON objects by owner, collection and key, with their permissions.
class ObjectStore {
public:
    explicit ObjectStore(Database& database) : _database(database) {}

    // What a player may do. An object that may not be read looks like one that is not there.
    std::optional<ApiObject> Read(const std::string& userId, const ApiObjectId& id) const;
    ApiObjects List(const std::string& userId, const std::string& collection, int limit,
                    const std::string& cursor) const;
    int Count(const std::string& userId, const std::string& collection) const;
    /// Refuses a write past the player's storage quota.
    void Write(const std::string& userId, const ApiObjectWrite& object);
    void Delete(const std::string& userId, const ApiOwnObjectId& id);

    /// The server's own access. A missing object reads as an empty record.
    template <class T>
    T Load(const std::string& owner, StorageKey where) const {
        const auto object = Read(owner, {where.collection, where.key, owner});
        return object ? FromJson<T>(object->value) : T{};
    }

    /// The owner can read it; without an owner, everybody can.
    template <class T>
    void Store(const std::string& owner, StorageKey where, const T& record) {
        const int read = owner.empty() ? StoragePermission::Everyone : StoragePermission::OwnerOnly;
        Put(owner, {where.collection, where.key, ToJson(record), read, StoragePermission::ServerOnly});
    }

    void Remove(const std::string& owner, const std::string& collection, const std::string& key);

    /// Counts something kept elsewhere, such as a leaderboard's row, into the player's quota, and refuses it past that.
    void Charge(const std::string& owner, std::int64_t objects, std::int64_t bytes);

private:
    struct Use {
        std::int64_t objects = 0;
        std::int64_t bytes = 0;
    };

    /// Counted once for an owner from before the counts were kept.
    Use UseOf(const std::string& owner);
    void RequireWritable(const std::string& userId, const std::string& collection, const std::string& key) const;
    void Put(const std::string& owner, const ApiObjectWrite& object);

    Database& _database;
};

}  // namespace hollyfen
