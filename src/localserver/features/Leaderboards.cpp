#include "localserver/features/Leaderboards.h"

#include "localserver/Refusal.h"
#include "localserver/ServerLimits.h"

namespace hollyfen {
namespace {

using Text = std::string;

}  // namespace

ApiRecord Leaderboards::Write(const std::string& board, const std::string& userId, std::int64_t score) {
    if (board.size() > ServerLimits::MaxNameLength) {
        throw Refusal(Refusal::Reason::InvalidArgument, "The leaderboard's id is too long");
    }
    return _database
        .SelectOne<ApiRecord, Text, Text, Text, Text>(
            "INSERT INTO leaderboards VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3) "
            "RETURNING board, user, (SELECT username FROM accounts WHERE id = ?2), score",
            board, userId, score)
        .value();
}

ApiRecordList Leaderboards::Top(const std::string& board, int limit) const {
    return {_database.Select<ApiRecord, Text, Text, Text, Text, Text>(
        "SELECT board, user, username, score, row_number() OVER (ORDER BY score DESC, leaderboards.rowid) AS rank "
        "FROM leaderboards JOIN accounts ON user = id WHERE board = ? ORDER BY rank LIMIT ?",
        board, limit)};
}

}  // namespace hollyfen
