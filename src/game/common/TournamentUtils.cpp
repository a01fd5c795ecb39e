/*
 * Turns server records into leaderboard rows. LeaderboardEntries parses each record, lets
 * GetUserFace put the player's stored name and avatar over the server's and fill in a missing
 * avatar, then makes the name plain and sorts by place. Missing or unreadable values fall back to
 * defaults, so one bad record does not cost the whole table.
 */
#include "game/common/TournamentUtils.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/records/Json.h"
#include "core/text/Strings.h"
#include "core/wire/TournamentRecords.h"
#include "game/common/PlainName.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {
namespace {

void ReplaceWithStored(bool isPlayer, std::string_view key, std::string& value) {
    if (!isPlayer) {
        return;
    }
    // A missing or empty stored value leaves the server's value in place.
    if (auto stored = GetManager<DataStorage>().TryGetData<std::string>(key); stored && !stored->empty()) {
        value = std::move(*stored);
    }
}

int NumberOr(std::string_view text, int fallback) {
    return TryParseInt(text).value_or(fallback);
}

}  // namespace

void TournamentUtils::GetUserName(bool isPlayer, std::string& username) {
    std::string chosen;
    // Read into a separate string, so that the placeholder stored before a name is chosen cannot
    // overwrite the server's name.
    ReplaceWithStored(isPlayer, UsernameKey, chosen);
    if (!chosen.empty() && chosen != UnchosenUsername) {
        username = std::move(chosen);
    }
}

void TournamentUtils::GetUserAvatarName(bool isPlayer, std::string& spriteName) {
    ReplaceWithStored(isPlayer, AvatarKey, spriteName);
}

std::string TournamentUtils::ParseSpriteName(std::string_view metadata) {
    if (metadata.empty()) {
        return {};
    }
    try {
        return FromJson<TournamentMetadata>(std::string(metadata)).avatar_url;
    } catch (const JsonError&) {
        // Metadata that does not parse counts as no avatar, and GetUserFace then picks one from
        // the name.
        return {};
    }
}

std::string TournamentUtils::GetSpriteFromName(std::string_view name, const std::vector<std::string>& spriteNames) {
    if (spriteNames.empty()) {
        return {};
    }
    // The index depends on the list's length as well as the name: a hash of 17 gives index 2 among
    // five sprites but 5 among six. Adding, removing or reordering sprites therefore changes
    // players' avatars.
    std::string sprite = spriteNames[StableHash(name) % spriteNames.size()];
    // Takes the suffix off, so "Face3(Clone)" becomes "Face3".
    if (const auto clone = sprite.find("(Clone)"); clone != std::string::npos) {
        sprite.erase(clone, std::string_view("(Clone)").size());
    }
    return sprite;
}

void TournamentUtils::GetUserFace(bool isPlayer, std::string& username, std::string& spriteName,
                                  const std::vector<std::string>& spriteNames) {
    GetUserName(isPlayer, username);
    GetUserAvatarName(isPlayer, spriteName);
    // Comes after both lookups, so the avatar follows the name the row will carry, including one
    // the player chose.
    if (spriteName.empty()) {
        spriteName = GetSpriteFromName(username, spriteNames);
    }
}

std::vector<LeaderboardEntry> LeaderboardEntries(const ApiRecordList& records, std::string_view playerId,
                                                 const std::vector<std::string>& spriteNames) {
    std::vector<LeaderboardEntry> entries;
    entries.reserve(records.records.size());
    for (const ApiRecord& record : records.records) {
        LeaderboardEntry& entry = entries.emplace_back();
        entry.place = record.rank.empty() ? TournamentUtils::NoRank : NumberOr(record.rank, TournamentUtils::NoRank);
        entry.score = record.score.empty() ? 0 : NumberOr(record.score, 0);
        // An empty player id matches no row, not even a record whose owner id is empty.
        entry.isPlayer = !playerId.empty() && record.ownerId == playerId;
        entry.name = record.username;
        entry.avatar = TournamentUtils::ParseSpriteName(record.metadata);
        TournamentUtils::GetUserFace(entry.isPlayer, entry.name, entry.avatar, spriteNames);
        // Must follow GetUserFace, which hashes the name as it was before this change.
        entry.name = ShownName(entry.name);
    }
    // Stable, so records with the same place, such as several without a rank, keep the server's
    // order.
    std::ranges::stable_sort(entries, {}, &LeaderboardEntry::place);
    return entries;
}

}  // namespace hollyfen
