#include "core/wire/ApiRecords.h"

namespace hollyfen {
namespace {

/// What a player shows of themselves, as an account holds it and an update of the account changes it.
template <class Profile>
void DescribeProfile(Fields& fields, Profile& profile) {
    fields("username", profile.username);
    fields("display_name", profile.displayName);
    fields("avatar_url", profile.avatarUrl);
    fields("lang_tag", profile.langTag);
    fields("location", profile.location);
    fields("timezone", profile.timezone);
}

}  // namespace

void ApiDeviceLogin::Describe(Fields& fields) {
    fields("id", id);
}

void ApiSocialLogin::Describe(Fields& fields) {
    fields("token", token);
}

void ApiLoginReply::Describe(Fields& fields) {
    fields("token", token);
    fields("created", created);
}

void ApiSessionClaims::Describe(Fields& fields) {
    fields("uid", userId);
    fields("usn", username);
    fields("exp", expiry);
}

void ApiUser::Describe(Fields& fields) {
    fields("id", id);
    DescribeProfile(fields, *this);
}

void ApiAccount::Describe(Fields& fields) {
    fields("user", user);
}

void ApiAccountUpdate::Describe(Fields& fields) {
    DescribeProfile(fields, *this);
}

void ApiObjectId::Describe(Fields& fields) {
    fields("collection", collection);
    fields("key", key);
    fields("user_id", userId);
}

void ApiObjectIds::Describe(Fields& fields) {
    fields("object_ids", ids);
}

void ApiOwnObjectId::Describe(Fields& fields) {
    fields("collection", collection);
    fields("key", key);
}

void ApiObjectDeletions::Describe(Fields& fields) {
    fields("object_ids", ids);
}

void ApiObjectWrite::Describe(Fields& fields) {
    fields("collection", collection);
    fields("key", key);
    fields("value", value);
    fields("permission_read", permissionRead);
    fields("permission_write", permissionWrite);
}

void ApiObjectWrites::Describe(Fields& fields) {
    fields("objects", objects);
}

void ApiObjectAcks::Describe(Fields& fields) {
    fields("acks", acks);
}

void ApiObject::Describe(Fields& fields) {
    fields("collection", collection);
    fields("key", key);
    fields("user_id", userId);
    fields("value", value);
}

void ApiObjects::Describe(Fields& fields) {
    fields("objects", objects);
    fields("cursor", cursor);
}

void ApiRecordWrite::Describe(Fields& fields) {
    fields("score", score);
    fields("subscore", subscore);
}

void ApiRecord::Describe(Fields& fields) {
    fields("leaderboard_id", boardId);
    fields("owner_id", ownerId);
    fields("username", username);
    fields("score", score);
    fields("rank", rank);
    fields("metadata", metadata);
}

void ApiRecordList::Describe(Fields& fields) {
    fields("records", records);
}

void ApiRpc::Describe(Fields& fields) {
    fields("id", id);
    fields("payload", payload);
}

void ApiFailure::Describe(Fields& fields) {
    fields("code", code);
    fields("message", message);
}

void ApiNotification::Describe(Fields& fields) {
    fields("id", id);
    fields("subject", subject);
    fields("content", content);
    fields("code", code);
    fields("sender_id", senderId);
    fields("create_time", createTime);
    fields("persistent", persistent);
}

void ApiNotifications::Describe(Fields& fields) {
    fields("notifications", notifications);
}

void BalancedServer::Describe(Fields& fields) {
    fields("region", region);
    fields("url", url);
    fields("port", port);
}

void ServerURL::Describe(Fields& fields) {
    fields("server", server);
    fields("error", error);
}

void ServersList::Describe(Fields& fields) {
    fields("error", error);
    fields("servers", servers);
}

}  // namespace hollyfen
