/*
 * Stores event boards and their members in the database, and works out the scores on reading. A
 * bot's row holds a starting score and a whole gain, and Standings adds the part of that gain
 * which the board's time has brought so far, so bots climb without writes. Seat finds or creates a
 * board but adds no player to it; the caller does that with SetScore. Finish turns the gain made
 * so far into plain score, after which time no longer moves the standings.
 */
#include "localserver/features/Boards.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "core/math/Random.h"
#include "core/text/Strings.h"
#include "localserver/store/Accounts.h"
#include "localserver/store/Ids.h"

namespace hollyfen {
namespace {

constexpr int BotCount = 30;
constexpr int AvatarCount = 15;
constexpr std::int64_t Whole = 1000;
/// Bots have played a little already when a board opens.
constexpr std::int64_t HeadStart = 50;

/// How much of its gain a bot has made, out of `Whole`.
std::int64_t ProgressOf(const Board& board, DateTime now) {
    // Halfway through a board this leads to 50 + 0.5 * 950 = 525, so a bot with a gain of 200
    // shows 105 of it. The clamp keeps the result within 50 and 1000 before the start and after
    // the end.
    const double elapsed = (now - board.start).TotalSeconds() / (board.end - board.start).TotalSeconds();
    return HeadStart + static_cast<std::int64_t>(std::clamp(elapsed, 0.0, 1.0) * (Whole - HeadStart));
}

std::optional<Board> First(std::vector<Board> boards) {
    return boards.empty() ? std::nullopt : std::optional(std::move(boards.front()));
}

}  // namespace

int ClampScore(std::int64_t score) {
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<int>::max()));
}

std::optional<Board> Boards::Find(const std::string& id) const {
    return First(Select("SELECT * FROM boards WHERE id = ?", id));
}

std::optional<Board> Boards::FinaleOf(const std::string& qualificationId) const {
    return First(Select("SELECT * FROM boards WHERE qualification = ?", qualificationId));
}

std::vector<Board> Boards::OpenBoardsOf(const std::string& userId, Tournament kind) const {
    return Select(
        "SELECT boards.* FROM boards JOIN members ON board = id WHERE user = ? AND kind = ? AND NOT finished ORDER BY "
        "members.rowid",
        userId, kind);
}

// Uses the same skew as EventWindow::IsOpen, so a board falls due at the moment its window stops
// being open.
std::vector<Board> Boards::Due(DateTime now) const {
    return Select("SELECT * FROM boards WHERE finished = 0 AND end_at <= ? AND qualification = '' ORDER BY end_at",
                  now + EventWindow::ClockSkew);
}

Board Boards::Seat(const std::string& userId, const EventWindow& window, BotScores bots) {
    for (const Board& board : OpenBoardsOf(userId, window.kind)) {
        if (board.start == window.start && board.end == window.end) {
            return board;
        }
    }
    // Bots are rows in members too, so the limit is BotCount on top of the places for players. The
    // oldest board with room fills first.
    const auto roomy =
        First(Select("SELECT * FROM boards WHERE finished = 0 AND kind = ? AND start_at = ? AND end_at = ? AND (SELECT "
                     "count(*) FROM members WHERE board = id) < ? ORDER BY rowid",
                     window.kind, window.start, window.end, BotCount + _playersPerBoard));
    return roomy ? *roomy : Create(window, bots);
}

Board Boards::Create(const EventWindow& window, BotScores bots, const std::string& qualificationId) {
    Board board{NextId(_database, "board"), window.kind, window.start, window.end, qualificationId};
    _database.Run("INSERT INTO boards VALUES (?, ?, ?, ?, ?, 0)", board.id, board.kind, board.start, board.end,
                  board.qualification);

    // Names, avatars and gains follow from the board's id. They share one generator, so adding or
    // moving a draw changes the ones after it.
    SeededRandom random(StableHash(board.id));
    for (int bot = 0; bot < BotCount; ++bot) {
        const std::string name = MakeUpName(random);
        const std::string avatar = fmt::format("UI_profile_icon_{:02}", random.NextInt(1, AvatarCount + 1));
        // Squared, so that most bots stay low and a few run away.
        const float share = random.NextFraction();
        _database.Run("INSERT INTO members VALUES (?, ?, ?, ?, ?, ?)", board.id, NextId(_database, "bot"), bots.start,
                      name, avatar, static_cast<int>(share * share * static_cast<float>(bots.maxGain)));
    }
    return board;
}

std::vector<Standing> Boards::Standings(const Board& board, DateTime now) const {
    return _database.Select<Standing, std::string, std::string, std::string, int, bool>(
        "SELECT user, coalesce(username, bot_name), coalesce(avatar_url, bot_avatar), score + bot_gain * ? / ? AS "
        "total, id IS NULL "
        "FROM members LEFT JOIN accounts ON user = id WHERE board = ? ORDER BY total DESC, members.rowid",
        ProgressOf(board, now), Whole, board.id);
}

std::optional<int> Boards::ScoreOf(const std::string& boardId, const std::string& userId) const {
    return _database.SelectOne<int>("SELECT score FROM members WHERE board = ? AND user = ?", boardId, userId);
}

void Boards::SetScore(const std::string& boardId, const std::string& userId, int score) {
    _database.Run("INSERT INTO members (board, user, score) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = ?3",
                  boardId, userId, score);
}

// The stored score may fall below zero while the shown one does not: a bot with 100 stored and 300
// gained so far shows 400, and losing all of it leaves -300 stored and 0 shown.
void Boards::AddToBot(const std::string& boardId, const std::string& botId, int amount) {
    _database.Run("UPDATE members SET score = score + ? WHERE board = ? AND user = ?", amount, boardId, botId);
}

void Boards::Finish(const Board& board, DateTime now) {
    // Both right-hand sides read the old row, so the gain is counted before it is cleared. With
    // the gain at zero, a second call would add nothing.
    _database.Run("UPDATE members SET score = score + bot_gain * ? / ?, bot_gain = 0 WHERE board = ?",
                  ProgressOf(board, now), Whole, board.id);
    _database.Run("UPDATE boards SET finished = 1 WHERE id = ?", board.id);
}

}  // namespace hollyfen
