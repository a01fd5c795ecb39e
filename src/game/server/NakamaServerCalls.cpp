#include <utility>

#include "core/text/Base64.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {
namespace {

constexpr const char* NoObjectFound = "No object found";

template <class T>
T ValueOfReply(std::optional<SimpleType<T>> reply, const char* rpcId) {
    if (!reply) {
        throw ApiError(fmt::format("The server refused \"{}\"", rpcId));
    }
    return std::move(reply->value);
}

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

/// Makes a call under a session that the server accepts. One can run out on the way, or by the server's clock before
/// it has by the device's; the server has then done nothing, so the call is made once more.
template <class Call>
auto InSession(NakamaServer& server, Call call) -> decltype(call()) {
    co_await server.RenewExpiredSession();
    const std::optional<ServerSession> sent = server.Session();
    try {
        co_return co_await call();
    } catch (const ApiError&) {
        if (!server.Session()->IsExpired() && server.Session()->token == sent->token) {
            throw;
        }
    }
    co_await server.RenewExpiredSession();
    co_return co_await call();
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
        ApiObjects page = co_await InSession(
            *this, [this, collection, cursor] { return _client.ListObjects(collection, 1, cursor); });
        if (page.objects.empty()) {
            break;
        }
        objects.insert(objects.end(), page.objects.begin(), page.objects.end());
        cursor = std::move(page.cursor);
        if (onProgress) {
            onProgress(static_cast<int>(objects.size()));
        }
        // An empty cursor would ask for the first page again.
    } while (!cursor.empty());
    Log::Info("List objects '{}'", ToJson(objects));
    co_return objects;
}

Task<int> NakamaServer::CountKeysInCollection(std::string collection) {
    co_return ValueOfReply(co_await RPCCall<Int32DTO>(RPCId::CollectionCount, StringDTO{std::move(collection)}),
                           RPCId::CollectionCount);
}

Task<> NakamaServer::WriteUserData(std::vector<std::pair<std::string, std::string>> jsonByTypeName) {
    std::vector<ApiObjectWrite> objects;
    for (const auto& [typeName, json] : jsonByTypeName) {
        Json::Object members = Json::Parse(json).Members();
        members.emplace(members.begin(), "$type", typeName);
        objects.push_back({UserDataCollection, typeName, Json(std::move(members)).ToString()});
    }
    co_await InSession(*this, [this, objects] { return _client.WriteObjects(objects); });
}

Task<std::optional<ApiAccount>> NakamaServer::GetAccountAsync(Action onError) {
    try {
        co_return co_await InSession(*this, [this] { return _client.GetAccount(); });
    } catch (const Error& error) {
        Log::Error("Unable to get account info: {}", error.what());
    }
    RunIfSet(onError);
    co_return std::nullopt;
}

Task<> NakamaServer::UpdateAccountAsync(ApiAccountUpdate update) {
    co_await InSession(*this, [this, update] { return _client.UpdateAccount(update); });
}

Task<std::string> NakamaServer::GetDisplayName() {
    co_return (co_await InSession(*this, [this] { return _client.GetAccount(); })).user.displayName;
}

Task<> NakamaServer::SaveLeaderBoard(std::string board, std::int64_t score) {
    const ApiRecord record =
        co_await InSession(*this, [this, board, score] { return _client.WriteLeaderboardRecord(board, score); });
    Log::Info("New record for '{}' score '{}' was saved! on board {}", record.username, record.score, record.boardId);
}

Task<ApiRecordList> NakamaServer::GetLeaderBoard(std::string board) {
    ApiRecordList list = co_await InSession(*this, [this, board] { return _client.ListLeaderboardRecords(board, 1); });
    for (const ApiRecord& record : list.records) {
        Log::Info("Record for '{}' score '{}'", record.username, record.score);
    }
    co_return list;
}

Task<> NakamaServer::ReadMessage(std::string messageId) {
    co_await RPCCallJson(RPCId::ReadMessage, ToJson(IdDTO{std::move(messageId)}));
}

Task<std::string> NakamaServer::CollectReward(std::string messageId) {
    co_return ValueOfReply(co_await RPCCall<StringDTO>(RPCId::TakeReward, IdDTO{std::move(messageId)}),
                           RPCId::TakeReward);
}

Task<std::optional<std::string>> NakamaServer::RPCCallJson(std::string rpcId, std::string payload) {
    Log::Info("RPCCall id : {}  with dto: {} ;", rpcId, payload);
    const ApiRpc reply = co_await InSession(*this, [this, rpcId, payload] { return _client.Rpc(rpcId, payload); });
    auto envelope = FromJson<ServerTransportProtocol>(reply.payload);
    if (!envelope.error.empty()) {
        Log::Error("RPC Error : {}", envelope.error);
        co_return std::nullopt;
    }
    co_return envelope.HasData() ? std::move(envelope.jsonData) : std::nullopt;
}

}  // namespace hollyfen
