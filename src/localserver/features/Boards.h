#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "localserver/features/EventSchedule.h"
#include "localserver/store/Database.h"

namespace hollyfen {

/// Clients read scores and balances as 32-bit numbers.
int ClampScore(std::int64_t score);

/// The table on which some players and bots compete in one run of an event.
struct Board {
    std::string id;
    Tournament kind = Tournament::None;
    DateTime start;
    DateTime end;
    /// For a finale, the id of its qualification.
    std::string qualification;
    bool finished = false;
};

struct Standing {
    std::string userId;
    std::string name;
    std::string avatar;
    int score = 0;
    bool isBot = false;
};

/// Keeps the boards and their scores, whatever the event.
class Boards {
public:
    /// What a new board's bots score: each starts at `start`, and gains a random share of `maxGain` by the end.
    struct BotScores {
        int start = 0;
        int maxGain = 0;
    };

    Boards(Database& database, int playersPerBoard) : _database(database), _playersPerBoard(playersPerBoard) {}

    std::optional<Board> Find(const std::string& id) const;
    std::optional<Board> FinaleOf(const std::string& qualificationId) const;
    /// The unfinished boards of one kind that the player is on, the latest last.
    std::vector<Board> OpenBoardsOf(const std::string& userId, Tournament kind) const;
    /// The unfinished boards, finales aside, whose time is up; the earliest first.
    std::vector<Board> Due(DateTime now) const;

    /// The player's unfinished board of that run, or else one with room, or else a new one.
    Board Seat(const std::string& userId, const EventWindow& window, BotScores bots);
    Board Create(const EventWindow& window, BotScores bots, const std::string& qualificationId = {});

    /// Best first, and ties in the order of joining.
    std::vector<Standing> Standings(const Board& board, DateTime now) const;
    /// Of a human member.
    std::optional<int> ScoreOf(const std::string& boardId, const std::string& userId) const;
    /// Adds a player who is not a member yet.
    void SetScore(const std::string& boardId, const std::string& userId, int score);
    void AddToBot(const std::string& boardId, const std::string& botId, int amount);

    /// Freezes the scores.
    void Finish(const Board& board, DateTime now);

private:
    template <class... Args>
    std::vector<Board> Select(Database::Sql sql, const Args&... args) const {
        return _database.Select<Board, std::string, Tournament, DateTime, DateTime, std::string, bool>(sql, args...);
    }

    Database& _database;
    int _playersPerBoard;
};

}  // namespace hollyfen
