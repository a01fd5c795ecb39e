/*
 * Splits a game server into interfaces for messages, storage, leader boards and accounts. IServer
 * inherits the last three, adds the connection's life cycle, and hands out messages and
 * matchmaking as separate objects.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "core/records/Fields.h"
#include "core/records/JsonValue.h"
#include "core/wire/ApiRecords.h"
#include "core/wire/ServerNames.h"
#include "game/framework/ManagersHolder.h"

// What a game server with realtime matches would offer, with records as plain JSON. `NakamaServer` has most of the same
// operations, but does not implement these.

namespace hollyfen {

class GameServerSocket;
class IMatchmakingManager;

struct UserRole {
    // The numbers are written out, so a role put in between does not shift the others.
    enum class Role { Player = 0, Tester = 1, Moderator = 2, Admin = 3 };

    void Describe(Fields& fields);

    Role role = Role::Player;
};

class IServerCommunication {
public:
    virtual ~IServerCommunication() = default;

    virtual bool IsConnected() const = 0;
    // A listener is known by its command and owner together, the pair that RemoveListener takes;
    // there is no handle for a single callback.
    virtual void AddListener(const std::string& cmd, const Owner& owner, std::function<void(const Json&)> callback) = 0;
    virtual void UpdateFrom(GameServerSocket& socket) = 0;
    virtual void RemoveListener(const std::string& cmd, const Owner& owner) = 0;
    virtual void SendRequest(const std::string& cmd, const Json& data) = 0;
};

class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    // The methods that return a Task take their arguments by value, since a reference could dangle
    // while the work is pending.
    virtual Task<> WriteIntoCollection(std::string collection, std::string key, std::string data) = 0;
    // Returns nothing to wait for, unlike WriteIntoCollection, so a caller cannot tell when the
    // write is done.
    virtual void WriteUserDataAsync(const Json::Object& recordsByTypeName) = 0;
    virtual Task<std::optional<Json>> ReadUserDataAsync(std::string typeName) = 0;
    virtual Task<std::optional<Json>> ReadDataAsync(StorageKey where) = 0;
    virtual Task<std::optional<Json>> ReadDataAsync(StorageKey where, std::string ownerId) = 0;
    virtual void RemoveFromCollection(StorageKey where) = 0;
    virtual Task<std::vector<ApiObject>> ReadAllFromCollection(std::string collection) = 0;
    virtual Task<int> CountKeysInCollection(std::string collection) = 0;
};

class ILeaderBoard {
public:
    virtual ~ILeaderBoard() = default;

    virtual Task<> SaveLeaderBoard(std::string board, std::int64_t score) = 0;
    virtual Task<ApiRecordList> GetLeaderBoard(std::string board) = 0;
};

class IUserAccount {
public:
    virtual ~IUserAccount() = default;

    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    virtual Task<> UpdateAccountAsync(ApiAccountUpdate update) = 0;
    virtual Task<std::string> GetDisplayName() = 0;
};

// The virtual base leaves one IGameManager in a class that also reaches it by another virtual
// path.
class IServer : public virtual IGameManager, public ILeaderBoard, public IDataStorage, public IUserAccount {
public:
    virtual bool IsConnected() const = 0;
    virtual Task<bool> Connect() = 0;
    virtual void Disconnect() = 0;
    // These return references, so an implementation must have both objects ready whenever it is
    // asked, even before Connect.
    virtual IServerCommunication& Communication() = 0;
    virtual IMatchmakingManager& Matchmaking() = 0;

    Event<> onSocketConnected;
    Event<> onSocketDisconnected;
    Event<std::string> onSocketError;
};

}  // namespace hollyfen
