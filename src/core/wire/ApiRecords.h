#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

// The records of the game server's own interface, which carries the game's commands and stored objects.

struct ApiDeviceLogin {
    void Describe(Fields& fields);

    std::string id;
};

struct ApiSocialLogin {
    void Describe(Fields& fields);

    std::string token;
};

struct ApiLoginReply {
    void Describe(Fields& fields);

    std::string token;
    bool created = false;
};

/// The middle of a session token.
struct ApiSessionClaims {
    void Describe(Fields& fields);

    std::string userId;
    std::string username;
    /// In Unix seconds.
    std::int64_t expiry = 0;
};

struct ApiUser {
    void Describe(Fields& fields);

    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string langTag;
    std::string location;
    std::string timezone;
};

struct ApiAccount {
    void Describe(Fields& fields);

    ApiUser user;
};

/// What is left out keeps its stored value.
struct ApiAccountUpdate {
    void Describe(Fields& fields);

    std::optional<std::string> username;
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    std::optional<std::string> langTag;
    std::optional<std::string> location;
    std::optional<std::string> timezone;
};

/// Who may read or write a stored object. Nobody but its owner ever writes.
namespace StoragePermission {
inline constexpr int ServerOnly = 0;
inline constexpr int OwnerOnly = 1;
inline constexpr int Everyone = 2;
}  // namespace StoragePermission

struct ApiObjectId {
    void Describe(Fields& fields);

    std::string collection;
    std::string key;
    /// Empty for the server's own objects.
    std::string userId;
};

struct ApiObjectIds {
    void Describe(Fields& fields);

    std::vector<ApiObjectId> ids;
};

struct ApiOwnObjectId {
    void Describe(Fields& fields);

    std::string collection;
    std::string key;
};

struct ApiObjectDeletions {
    void Describe(Fields& fields);

    std::vector<ApiOwnObjectId> ids;
};

struct ApiObjectWrite {
    void Describe(Fields& fields);

    std::string collection;
    std::string key;
    /// A JSON object inside this text.
    std::string value;
    int permissionRead = StoragePermission::OwnerOnly;
    int permissionWrite = StoragePermission::OwnerOnly;
};

struct ApiObjectWrites {
    void Describe(Fields& fields);

    std::vector<ApiObjectWrite> objects;
};

struct ApiObjectAcks {
    void Describe(Fields& fields);

    std::vector<ApiObjectId> acks;
};

struct ApiObject {
    void Describe(Fields& fields);

    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
};

struct ApiObjects {
    void Describe(Fields& fields);

    std::vector<ApiObject> objects;
    /// Where the next page of a listing begins; empty after the last.
    std::string cursor;
};

struct ApiRecordWrite {
    void Describe(Fields& fields);

    std::string score;
    std::string subscore = "0";
};

/// One player's row of a tournament or a leaderboard.
struct ApiRecord {
    void Describe(Fields& fields);

    std::string boardId;
    std::string ownerId;
    std::string username;
    std::string score;
    /// Counted from "1"; empty when unranked.
    std::string rank;
    std::string metadata;
};

struct ApiRecordList {
    void Describe(Fields& fields);

    std::vector<ApiRecord> records;
};

/// A remote call, or its reply.
struct ApiRpc {
    void Describe(Fields& fields);

    std::string id;
    std::string payload;
};

struct ApiFailure {
    void Describe(Fields& fields);

    int code = 0;
    std::string message;
};

struct ApiNotification {
    void Describe(Fields& fields);

    std::string id;
    std::string subject;
    std::string content;
    int code = 0;
    std::string senderId;
    std::string createTime;
    bool persistent = false;
};

struct ApiNotifications {
    void Describe(Fields& fields);

    std::vector<ApiNotification> notifications;
};

/// A server that the balancer recommends.
struct BalancedServer {
    void Describe(Fields& fields);

    std::string region;
    std::string url;
    int port = 0;
};

struct ServerURL {
    void Describe(Fields& fields);

    BalancedServer server;
    std::string error;
};

struct ServersList {
    void Describe(Fields& fields);

    std::string error;
    std::vector<BalancedServer> servers;
};

}  // namespace hollyfen
