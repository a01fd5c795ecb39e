/*
 * Keeps the players' objects with their permissions, and a running total of objects and bytes for
 * each player in `storage_use`. `Write` and `Delete` check permissions and then use `Put` and
 * `Remove`, which do not, and which move the totals along with the objects. `Charge` compares the
 * totals with the limits after the change is made, so the caller's transaction has to undo a
 * refused write.
 */
#include "localserver/store/ObjectStore.h"

#include <algorithm>
#include <array>

#include "core/text/Strings.h"
#include "localserver/Refusal.h"
#include "localserver/ServerLimits.h"

namespace hollyfen {
namespace {

constexpr std::array Reserved{ServerObjects::Mail, ServerObjects::JoinFinish, ServerObjects::History};

bool IsName(const std::string& text) {
    return !text.empty() && text.size() <= ServerLimits::MaxNameLength;
}

bool IsWellFormed(const ApiObjectWrite& object) {
    using namespace StoragePermission;
    return IsName(object.collection) && IsName(object.key) && object.permissionRead >= ServerOnly &&
           object.permissionRead <= Everyone && object.permissionWrite >= ServerOnly &&
           object.permissionWrite <= OwnerOnly && Json::Parse(object.value).IsObject();
}

}  // namespace

std::optional<ApiObject> ObjectStore::Read(const std::string& userId, const ApiObjectId& id) const {
    // The owner needs `OwnerOnly` or more, others need `Everyone`. An object that may not be read
    // gives the same answer as a missing one.
    const int needed = id.userId == userId ? StoragePermission::OwnerOnly : StoragePermission::Everyone;
    auto value = _database.SelectOne<std::string>(
        "SELECT value FROM objects WHERE owner = ? AND collection = ? AND key = ? AND read >= ?", id.userId,
        id.collection, id.key, needed);
    return value ? std::optional(ApiObject{id.collection, id.key, id.userId, std::move(*value)}) : std::nullopt;
}

ApiObjects ObjectStore::List(const std::string& userId, const std::string& collection, int limit,
                             const std::string& cursor) const {
    struct Row {
        std::int64_t position;
        std::string key;
        std::string owner;
    };
    // One row more than the limit shows whether another page follows. The permissions must match
    // those in `Read`, whose empty answer would make `value()` below throw.
    const auto rows = _database.Select<Row, std::int64_t, std::string, std::string>(
        "SELECT rowid, key, owner FROM objects WHERE collection = ?1 AND rowid > ?2 AND (read = 2 OR (read = 1 AND "
        "owner = ?3)) ORDER BY rowid LIMIT ?4",
        collection, cursor.empty() ? 0 : ParseInt64(cursor), userId, limit + 1);

    ApiObjects page;
    std::size_t size = 0;
    for (const Row& row : rows) {
        // The size is checked before a row is added, so a large first object still gets through
        // and a page may pass the limit by one object. With a limit of 2 and rows 4, 7 and 9, the
        // third sets the cursor to 8, and the next page starts at 9.
        if (std::ssize(page.objects) == limit || size > ServerLimits::MaxBodySize) {
            page.cursor = std::to_string(row.position - 1);
            break;
        }
        size += page.objects.emplace_back(Read(userId, {collection, row.key, row.owner}).value()).value.size();
    }
    return page;
}

int ObjectStore::Count(const std::string& userId, const std::string& collection) const {
    return _database
        .SelectOne<int>("SELECT count(*) FROM objects WHERE owner = ? AND collection = ?", userId, collection)
        .value();
}

void ObjectStore::Write(const std::string& userId, const ApiObjectWrite& object) {
    if (!IsWellFormed(object)) {
        throw Refusal(Refusal::Reason::InvalidArgument, "Malformed storage object");
    }
    RequireWritable(userId, object.collection, object.key);
    Put(userId, object);
    // Adds nothing and only checks the new totals, which `Put` does not do.
    Charge(userId, 0, 0);
}

void ObjectStore::Charge(const std::string& owner, std::int64_t objects, std::int64_t bytes) {
    // Makes sure there is a row to update. A row made here counts what is stored already, so a
    // leaderboard row should be charged before it goes in, or it may count twice.
    UseOf(owner);
    _database.Run("UPDATE storage_use SET objects = objects + ?, bytes = bytes + ? WHERE owner = ?", objects, bytes,
                  owner);
    if (const Use use = UseOf(owner);
        use.objects > ServerLimits::MaxObjectsPerPlayer || use.bytes > ServerLimits::MaxBytesPerPlayer) {
        throw Refusal(Refusal::Reason::ResourceExhausted, "The player's storage is full");
    }
}

void ObjectStore::Delete(const std::string& userId, const ApiOwnObjectId& id) {
    RequireWritable(userId, id.collection, id.key);
    Remove(userId, id.collection, id.key);
}

void ObjectStore::RequireWritable(const std::string& userId, const std::string& collection,
                                  const std::string& key) const {
    const bool reserved =
        std::ranges::any_of(Reserved, [&](StorageKey own) { return collection == own.collection && key == own.key; });
    // An object that does not exist has no permission to compare, so it may be created unless its
    // key is reserved.
    const auto write = _database.SelectOne<int>(
        "SELECT write FROM objects WHERE owner = ? AND collection = ? AND key = ?", userId, collection, key);
    if (reserved || write == StoragePermission::ServerOnly) {
        throw Refusal(Refusal::Reason::PermissionDenied, "Only the server may change this object");
    }
}

// An object's bytes are those of its collection, key and value; a leaderboard row's those of its board and a score.
ObjectStore::Use ObjectStore::UseOf(const std::string& owner) {
    // Takes effect only when the player has no totals yet. The casts make `length` count bytes, as
    // `size()` does in `Put`: "é" in UTF-8 is 2, not 1. The aggregate gives a row even for a
    // player with nothing, so `value()` below finds one.
    _database.Run(
        "INSERT OR IGNORE INTO storage_use SELECT ?1, count(*) + (SELECT count(*) FROM leaderboards WHERE user = ?1), "
        "coalesce(sum(length(CAST(collection AS BLOB)) + length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) "
        "+ (SELECT coalesce(sum(length(CAST(board AS BLOB)) + 8), 0) FROM leaderboards WHERE user = ?1) "
        "FROM objects WHERE owner = ?1",
        owner);
    return _database
        .SelectOne<Use, std::int64_t, std::int64_t>("SELECT objects, bytes FROM storage_use WHERE owner = ?", owner)
        .value();
}

void ObjectStore::Put(const std::string& owner, const ApiObjectWrite& object) {
    // Must run before the insert: totals made after it would hold the new object already, and the
    // update below would add it again.
    UseOf(owner);
    const auto before = _database.SelectOne<std::int64_t>(
        "SELECT length(CAST(collection AS BLOB)) + length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) FROM "
        "objects WHERE owner = ? AND collection = ? AND key = ?",
        owner, object.collection, object.key);
    _database.Run(
        "INSERT INTO objects VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE SET read = ?4, write = ?5, value = "
        "?6",
        owner, object.collection, object.key, object.permissionRead, object.permissionWrite, object.value);
    // Only the difference is booked: a value that grows from 10 to 25 bytes adds 15 bytes and no
    // object, while a new object adds all its bytes and counts as one.
    const auto bytes = static_cast<std::int64_t>(object.collection.size() + object.key.size() + object.value.size());
    _database.Run("UPDATE storage_use SET objects = objects + ?, bytes = bytes + ? WHERE owner = ?", before ? 0 : 1,
                  bytes - before.value_or(0), owner);
}

void ObjectStore::Remove(const std::string& owner, const std::string& collection, const std::string& key) {
    UseOf(owner);
    // The deleted row reports its own bytes, so a missing object returns nothing and leaves the
    // totals alone.
    const auto removed = _database.SelectOne<std::int64_t>(
        "DELETE FROM objects WHERE owner = ? AND collection = ? AND key = ? RETURNING length(CAST(collection AS BLOB)) "
        "+ length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))",
        owner, collection, key);
    if (removed) {
        _database.Run("UPDATE storage_use SET objects = objects - 1, bytes = bytes - ? WHERE owner = ?", *removed,
                      owner);
    }
}

}  // namespace hollyfen
