#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/wire/ApiRecords.h"
#include "game/common/PlayerNameKeys.h"

// What every leaderboard of the game does with the server's records before a row shows them: the tournaments'
// windows and the hack attack's chart alike.

namespace hollyfen {

namespace TournamentUtils {

using hollyfen::AvatarKey;
using hollyfen::UsernameKey;
/// Stored under the name's key when the profile first shows, before the player has chosen one: no name at all.
inline constexpr std::string_view UnchosenUsername = "Username";
/// The place of a record that has no rank.
inline constexpr int NoRank = 1000;

/// On the player's own row, the name that the player chose, when there is one.
void GetUserName(bool isPlayer, std::string& username);
/// On the player's own row, the avatar that the player chose, when there is one.
void GetUserAvatarName(bool isPlayer, std::string& spriteName);

/// The avatar named by a record's metadata; empty when there is none.
std::string ParseSpriteName(std::string_view metadata);

/// The avatar of a player who chose none, always the same for one name: one of `spriteNames`.
std::string GetSpriteFromName(std::string_view name, const std::vector<std::string>& spriteNames);

/// A row's name and avatar, from those that the server knows: on the player's own row those that the player chose,
/// and where no avatar is known, the one that goes with the name.
void GetUserFace(bool isPlayer, std::string& username, std::string& spriteName,
                 const std::vector<std::string>& spriteNames);

}  // namespace TournamentUtils

/// One record, as a row shows it.
struct LeaderboardEntry {
    int place = TournamentUtils::NoRank;
    int score = 0;
    std::string name;
    std::string avatar;
    bool isPlayer = false;
};

/// The records by place, those without a rank last, with the player's own choices on the player's row and an avatar
/// for everyone. Names are plain text.
std::vector<LeaderboardEntry> LeaderboardEntries(const ApiRecordList& records, std::string_view playerId,
                                                 const std::vector<std::string>& spriteNames);

}  // namespace hollyfen
