/*
 * Keeps one row per player and leaderboard with the best score so far. Write checks the claim,
 * charges for a new row and spends the player's allowance before it stores anything; Top ranks the
 * rows on reading.
 */
#include "localserver/features/Leaderboards.h"

#include "localserver/Refusal.h"
#include "localserver/ServerLimits.h"
#include "localserver/features/Tournaments.h"

namespace hollyfen {
namespace {

using Text = std::string;

/// What a row counts for in the quota besides its board's id.
constexpr std::int64_t RowBytes = 8;

}  // namespace

ApiRecord Leaderboards::Write(const std::string& board, const std::string& userId, std::int64_t score, DateTime now) {
    if (board.size() > ServerLimits::MaxNameLength) {
        throw Refusal(Refusal::Reason::InvalidArgument, "The leaderboard's id is too long");
    }
    if (score < 0) {
        throw Refusal(Refusal::Reason::InvalidArgument, "No play brings a score below nothing");
    }
    const std::optional<std::int64_t> best =
        _database.SelectOne<std::int64_t>("SELECT score FROM leaderboards WHERE board = ? AND user = ?", board, userId);
    if (!best) {
        // Charged for the first score alone, since later ones reuse the row. A board id of 20
        // bytes counts as 28.
        _objects.Charge(userId, 1, static_cast<std::int64_t>(board.size()) + RowBytes);
    }
    // Pays for the improvement and not for the whole score: going from 300 to 450 takes 150.
    _allowances.Spend(userId, "leaderboards", Tournaments::PointsPace(_rules), score - best.value_or(0), now);
    // The answer carries the best score, which may be higher than the one sent. An upsert that
    // updates on conflict returns a row either way, so there is a value to take.
    return _database
        .SelectOne<ApiRecord, Text, Text, Text, Text>(
            "INSERT INTO leaderboards VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3) "
            "RETURNING board, user, (SELECT username FROM accounts WHERE id = ?2), score",
            board, userId, score)
        .value();
}

ApiRecordList Leaderboards::Top(const std::string& board, int limit) const {
    // Ranks start at 1 and are given after the join, so a row without an account leaves no gap. Of
    // equal scores, the row that was added first ranks higher.
    return {_database.Select<ApiRecord, Text, Text, Text, Text, Text>(
        "SELECT board, user, username, score, row_number() OVER (ORDER BY score DESC, leaderboards.rowid) AS rank "
        "FROM leaderboards JOIN accounts ON user = id WHERE board = ? ORDER BY rank LIMIT ?",
        board, limit)};
}

}  // namespace hollyfen
