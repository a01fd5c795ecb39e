/*
 * Moves the player's stored objects between the game and the server's storage. Calls on `_client`
 * go through `InSession`, which may run its lambda twice, so the lambdas capture their arguments
 * by copy and leave them intact for the second run. For the player's own objects an empty result
 * becomes `NoStoredObject`, which lets callers tell a new player from a failure. The two byte
 * methods log an `Error` and end normally, while the other awaited methods let it reach the
 * caller.
 */
#include <utility>

#include "core/text/Base64.h"
#include "game/server/NakamaServer.h"
#include "game/server/NakamaSession.h"

namespace hollyfen {

using nakama::InSession;
using nakama::ValueOfReply;

namespace {

constexpr const char* NoObjectFound = "No object found";

// Separates three outcomes: no object throws `NoStoredObject`, an object with an empty value
// yields nothing, and text that does not decode throws `FormatError`. The value is a `StringDTO`
// in JSON whose string holds the bytes as base64.
std::optional<std::string> BytesOf(const std::vector<ApiObject>& objects) {
    if (objects.empty()) {
        throw NoStoredObject(NoObjectFound);
    }
    if (objects.front().value.empty()) {
        return std::nullopt;
    }
    auto bytes = Base64::Decode(FromJson<StringDTO>(objects.front().value).value);
    if (!bytes) {
        throw FormatError("The stored bytes are not base64");
    }
    return bytes;
}

}  // namespace

Task<> NakamaServer::WriteIntoCollection(std::string collection, std::string key, std::string data) {
    const ApiObjectWrite object{std::move(collection), std::move(key), std::move(data), StoragePermission::Everyone};
    Log::Info("Start writing to storage. Object: {}", ToJson(object));
    const ApiObjectAcks acks = co_await InSession(*this, [this, object] { return _client.WriteObjects({object}); });
    Log::Info("Successfully stored objects {}", ToJson(acks));
}

Task<> NakamaServer::WriteBytesAsync(std::string output, std::string key) {
    try {
        const ApiObjectWrite object{BytesCollection, std::move(key), std::move(output)};
        co_await InSession(*this, [this, object] { return _client.WriteObjects({object}); });
    } catch (const Error& error) {
        Log::Warning("WriteBytesAsync {}", error.what());
    }
}

Task<NakamaServer::StoredBytes> NakamaServer::ReadBytesAsync(std::string key) {
    Log::Info("[SaveLog] ReadBytesAsync {} instance guid {}", UserId(), _guid);
    StoredBytes stored;
    try {
        const std::vector<ApiObject> objects = co_await ReadObjects({BytesCollection, std::move(key), UserId()});
        // Set only after `ReadObjects` has returned. If that call throws, the flag stays false and
        // the caller knows that an object may still exist on the server.
        stored.wasRead = true;
        stored.bytes = BytesOf(objects);
    } catch (const NoStoredObject&) {
        Log::Info("No copy of the save on the server yet");
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
    co_return stored;
}

Task<std::vector<ApiObject>> NakamaServer::ReadObjects(ApiObjectId id) {
    co_return (co_await InSession(*this, [this, id] { return _client.ReadObjects({id}); })).objects;
}

Task<std::string> NakamaServer::ReadOwnValue(std::string collection, std::string key) {
    std::vector<ApiObject> objects = co_await ReadObjects({std::move(collection), std::move(key), UserId()});
    if (objects.empty()) {
        throw NoStoredObject(NoObjectFound);
    }
    co_return std::move(objects.front().value);
}

Task<> NakamaServer::DeleteStorageObject(std::string collection, std::string key) {
    co_await InSession(*this, [this, collection, key] { return _client.DeleteObjects({{collection, key}}); });
}

// Goes through the command layer and does not wait for the result. Before the socket has connected
// for the first time there is no layer, and the request is dropped silently.
void NakamaServer::RemoveFromCollection(StorageKey where) {
    if (_communication) {
        _communication->SendRequest(RPCId::RemoveFromCollection, CollectionObjectKey{where.collection, where.key});
    }
}

Task<std::vector<ApiObject>> NakamaServer::ReadAllFromCollection(std::string collection,
                                                                 std::function<void(int)> onProgress) {
    std::vector<ApiObject> objects;
    std::string cursor;
    do {
        // Each page is a separate `InSession` call, so the session may be renewed halfway through
        // a long listing. `cursor` is copied, and a repeated call asks for the same page.
        ApiObjects page = co_await InSession(
            *this, [this, collection, cursor] { return _client.ListObjects(collection, 1, cursor); });
        if (page.objects.empty()) {
            break;
        }
        objects.insert(objects.end(), page.objects.begin(), page.objects.end());
        cursor = std::move(page.cursor);
        if (onProgress) {
            // Reports the running total, not the page size: pages of 2 and 1 objects report 2,
            // then 3.
            onProgress(static_cast<int>(objects.size()));
        }
        // An empty cursor would ask for the first page again.
    } while (!cursor.empty());
    Log::Info("List objects '{}'", ToJson(objects));
    co_return objects;
}

Task<int> NakamaServer::CountKeysInCollection(std::string collection) {
    // An error reply comes back from `RPCCall` as an empty optional. `ValueOfReply` turns it into
    // an `ApiError`, so a refusal cannot pass for a count of 0.
    co_return ValueOfReply(co_await RPCCall<Int32DTO>(RPCId::CollectionCount, StringDTO{std::move(collection)}),
                           RPCId::CollectionCount);
}

Task<> NakamaServer::WriteUserData(std::vector<std::pair<std::string, std::string>> jsonByTypeName) {
    std::vector<ApiObjectWrite> objects;
    for (const auto& [typeName, json] : jsonByTypeName) {
        Json::Object members = Json::Parse(json).Members();
        // Puts the type name in front of the record's own members: `{"a":1}` of type `X` is stored
        // as `{"$type":"X","a":1}`. The record must therefore serialise to a JSON object. The same
        // name is the storage key, which `ReadUserDataAsync` derives again from its type.
        members.emplace(members.begin(), "$type", typeName);
        objects.push_back({UserDataCollection, typeName, Json(std::move(members)).ToString()});
    }
    co_await InSession(*this, [this, objects] { return _client.WriteObjects(objects); });
}

}  // namespace hollyfen
