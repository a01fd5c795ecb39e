#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/TypeName.h"
#include "core/async/Event.h"
#include "core/async/Task.h"
#include "core/records/Json.h"
#include "core/wire/ServerNames.h"
#include "game/framework/ManagersHolder.h"
#include "game/server/ServerCommunication.h"
#include "platform/server/GameServerClient.h"
#include "platform/server/GameServerSocket.h"

namespace hollyfen {

enum class LoginType { Unknown = 0, Device = 1, FaceBook = 2 };

/// How a connection that fails is logged: as a warning, unless the game plays without a server by choice.
LogLevel ConnectionFailureLevel();

/// A stored object that the account has not written yet: a new player's normal state, not a fault.
class NoStoredObject : public Error {
public:
    using Error::Error;
};

/// The game's one connection to the game server: the login session, the socket with its command layer, and the
/// player's stored objects and account. It is registered once it has connected, and outlives restarts.
class NakamaServer final : public IGameManager {
public:
    struct Login {
        std::string deviceIdentifier;
        std::string facebookIdentifier;
        LoginType type = LoginType::Device;
    };

    /// An object that is not there and one that could not be read both have no bytes, but only the first may be
    /// written over.
    struct StoredBytes {
        bool wasRead = false;
        std::optional<std::string> bytes;
    };

    static constexpr const char* BytesCollection = "BytesData";
    static constexpr const char* UserDataCollection = "UserData";

    /// Nothing is sent until `Connect`.
    NakamaServer(ServerAddress address, std::string serverKey, Login login);

    /// Logs in and opens the socket, as far as needed; false after a failure. Callers share an attempt under way.
    Task<bool> Connect();
    /// Like `Connect`, unless the device is offline.
    Task<> TryReconnect();
    /// For a restart: drops the command listeners and connects again.
    void ReInit();

    bool IsConnected() const { return _socket.IsConnected(); }
    const std::optional<ServerSession>& Session() const { return _client.Session(); }
    /// Both are empty without a session.
    std::string UserId() const;
    std::string UserName() const;

    /// Null until the socket has connected once, so never for the registered connection.
    ServerCommunication* Communication() const { return _communication.get(); }

    /// Logs in again when the session has run out. Every call below does this first.
    Task<> RenewExpiredSession();

    void UpdateLoginType(LoginType type);
    Task<> LinkFacebook(std::string accessToken);
    Task<> UnLinkFacebook();

    /// Everybody can read what is written this way.
    Task<> WriteIntoCollection(std::string collection, std::string key, std::string data);
    /// `output` is the object's JSON. A failure is only logged.
    Task<> WriteBytesAsync(std::string output, std::string key);
    Task<StoredBytes> ReadBytesAsync(std::string key);

    /// One of the player's own objects. Any failure, a missing object included, is logged and yields nothing.
    template <class T>
    Task<std::optional<T>> ReadDataAsync(StorageKey where, Action onError = {});
    /// Another owner's object; the server's own have an empty owner. Failures reach the caller.
    template <class T>
    Task<std::optional<T>> ReadDataAsync(StorageKey where, std::string ownerId);

    Task<> DeleteStorageObject(std::string collection, std::string key);
    /// Asks the server to delete an object that the player may not delete.
    void RemoveFromCollection(StorageKey where);
    Task<std::vector<ApiObject>> ReadAllFromCollection(std::string collection,
                                                       std::function<void(int)> onProgress = {});
    Task<int> CountKeysInCollection(std::string collection);

    /// Stores each record under the name of its type, without waiting.
    template <class... Records>
    void WriteUserDataAsync(const Records&... records) {
        WriteUserData({{TypeName(typeid(Records)), ToJson(records)}...});
    }
    template <class T>
    Task<std::optional<T>> ReadUserDataAsync(Action onError = {});

    Task<std::optional<ApiAccount>> GetAccountAsync(Action onError = {});
    Task<> UpdateAccountAsync(ApiAccountUpdate update);
    Task<std::string> GetDisplayName();

    Task<> SaveLeaderBoard(std::string board, std::int64_t score);
    Task<ApiRecordList> GetLeaderBoard(std::string board);

    Task<> ReadMessage(std::string messageId);
    /// Yields the server's word on the claim, and fails when it refuses.
    Task<std::string> CollectReward(std::string messageId);

    /// A remote call over HTTP. An error reply is logged and yields nothing; a failed call reaches the caller.
    template <BaseDTO T>
    Task<std::optional<T>> RPCCall(std::string rpcId, BaseDTO auto dto) {
        const auto reply = co_await RPCCallJson(std::move(rpcId), ToJson(dto));
        co_return reply ? std::optional(FromJson<T>(*reply)) : std::nullopt;
    }

    Event<ApiNotification> onNotificationRecievedEvent;

private:
    Task<bool> AttemptConnection();
    Task<> RestoreSession();
    Task<> LogIn();
    Task<> RestoreSocketIfNeeds();
    Task<> SocketConnectAndUpdate();
    Task<> SwitchAccount(Task<> login, const char* method, const char* verb);

    void OnSocketReceivedError(const Error& error);
    void OnNotificationRecieved(const ApiNotification& notification) const;

    Task<std::vector<ApiObject>> ReadObjects(ApiObjectId id);
    /// Fails when there is no such object.
    Task<std::string> ReadOwnValue(std::string collection, std::string key);
    Task<> WriteUserData(std::vector<std::pair<std::string, std::string>> jsonByTypeName);
    Task<std::optional<std::string>> RPCCallJson(std::string rpcId, std::string payload);

    GameServerClient _client;
    GameServerSocket _socket;
    std::unique_ptr<ServerCommunication> _communication;
    Login _login;
    /// Tells connections apart in the log.
    std::string _guid;
    Task<bool> _connecting;
    Task<> _loggingIn;
};

template <class T>
Task<std::optional<T>> NakamaServer::ReadDataAsync(StorageKey where, Action onError) {
    try {
        co_return FromJson<T>(co_await ReadOwnValue(where.collection, where.key));
    } catch (const NoStoredObject&) {
        Log::Info("Nothing stored yet under {} {}", where.collection, where.key);
    } catch (const Error& error) {
        Log::Warning("Unable to get storage data: '{}'. {} {}", error.what(), where.collection, where.key);
    }
    RunIfSet(onError);
    co_return std::nullopt;
}

template <class T>
Task<std::optional<T>> NakamaServer::ReadDataAsync(StorageKey where, std::string ownerId) {
    std::optional<T> last;
    for (const ApiObject& object : co_await ReadObjects({where.collection, where.key, std::move(ownerId)})) {
        Log::Info("{}", ToJson(object));
        last = FromJson<T>(object.value);
    }
    co_return last;
}

template <class T>
Task<std::optional<T>> NakamaServer::ReadUserDataAsync(Action onError) {
    try {
        co_return FromJson<T>(co_await ReadOwnValue(UserDataCollection, TypeName(typeid(T))));
    } catch (const Error&) {
        RunIfSet(onError);
    }
    co_return std::nullopt;
}

}  // namespace hollyfen
