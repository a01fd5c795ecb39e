/*
 * Carries a tournament from joining through scoring to its results. A player joins with a total
 * score, adds points to it and, from the cutoff on, takes the score along to a finale tied to the
 * qualification. New points pass SpendPoints before a score is written, so a refused claim changes
 * no score. Finishing ranks a qualification and its finale together, writes the places into the
 * players' histories and takes the board off their lists of joined ones. ConfirmReward later works
 * on those histories.
 */
#include "localserver/features/Tournaments.h"

#include <algorithm>
#include <map>

#include "core/wire/TournamentRecords.h"
#include "localserver/Refusal.h"

namespace hollyfen {
namespace {

/// The best bots end at about this many times the cutoff.
constexpr int BotReach = 3;
constexpr int LastWeekNumber = 999;
/// Three tournament symbols pay five times the bet, the most that one spin brings.
constexpr int PointsPerBet = 5;
/// Faster than any spin.
constexpr std::chrono::seconds SpinInterval{1};
/// A minute of such spins: room for points that a game kept while the server could not be reached.
constexpr int SpinsSavedUp = 60;

// Compares by position, so it depends on the qualifications standing next to each other in the
// enum; a kind inserted between the two bounds counts as one.
bool IsQualification(Tournament kind) {
    return kind >= Tournament::StrawberryTournament && kind <= Tournament::IceRacingQualification;
}

ApiRecord RecordOf(const Board& board, const std::vector<Standing>& standings, std::size_t index) {
    const Standing& row = standings.at(index);
    return {board.id,
            row.userId,
            row.name,
            std::to_string(row.score),
            std::to_string(index + 1),
            ToJson(TournamentMetadata{row.avatar})};
}

std::size_t IndexOf(const std::vector<Standing>& standings, const std::string& userId) {
    return static_cast<std::size_t>(std::ranges::find(standings, userId, &Standing::userId) - standings.begin());
}

/// The client lets a finale hide the other results of its week, so every tournament gets a week of its own.
int NextWeekNumber(const HistoryDTO& results, int year) {
    // Results are appended as boards finish, so a search from the back meets the year's latest one
    // first.
    const auto latest = std::find_if(results.history.rbegin(), results.history.rend(),
                                     [year](const HistoryRecord& record) { return record.year == year; });
    // Week 12 gives 13, and 999 gives 999 % 999 + 1 = 1, so the number 0 does not occur.
    return latest == results.history.rend() ? 1 : latest->week % LastWeekNumber + 1;
}

}  // namespace

std::string Tournaments::Join(const ServerCall& call, int score) {
    const auto window = _schedule.FindOpen(call.now, IsQualification);
    if (!window) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "No tournament is running");
    }
    const Board board = _boards.Seat(call.userId, *window, {.maxGain = BotReach * _rules.RulesOf(window->kind).cutoff});
    const int before = _boards.ScoreOf(board.id, call.userId).value_or(0);
    // The score sent is a total, so the increase is what gets spent: with 120 stored and 150 sent,
    // 30 points. Widened first, as the difference of two ints can overflow.
    SpendPoints(call, board, std::int64_t{score} - before);
    _boards.SetScore(board.id, call.userId, std::max(score, before));

    auto joined = _objects.Load<ListingDTO>(call.userId, ServerObjects::JoinFinish);
    if (std::ranges::find(joined.listing, board.id, &ListingItemDTO::id) == joined.listing.end()) {
        joined.listing.insert(joined.listing.begin(), {board.id, std::to_string(static_cast<int>(board.kind)),
                                                       call.now.ToString(), board.end.ToString()});
        _objects.Store(call.userId, ServerObjects::JoinFinish, joined);
    }
    return board.id;
}

std::string Tournaments::JoinFinale(const ServerCall& call, const std::string& qualificationId) {
    const Board qualification = Require(qualificationId);
    const ServerRules::TournamentRules rules = _rules.RulesOf(qualification.kind);
    const std::optional<int> score = _boards.ScoreOf(qualification.id, call.userId);
    if (!score || *score < rules.cutoff || rules.finaleId == Tournament::None) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "The player has not qualified there");
    }

    std::optional<Board> finale = _boards.FinaleOf(qualification.id);
    // The first qualified player creates the finale, over the same time span; later ones find it
    // by the qualification's id.
    if (!finale) {
        finale = _boards.Create({rules.finaleId, qualification.start, qualification.end},
                                {rules.cutoff, BotReach * rules.cutoff}, qualification.id);
    }
    // A latecomer still gets the id: the client would repeat a refused join for ever.
    if (qualification.finished) {
        _boards.Finish(*finale, qualification.end);
    } else {
        // The qualifying score is carried over without spending points again. A repeated join
        // keeps what was added since: with 300 brought along and 340 in the finale, it stays 340.
        _boards.SetScore(finale->id, call.userId,
                         std::max(*score, _boards.ScoreOf(finale->id, call.userId).value_or(0)));
    }
    return finale->id;
}

ApiRecord Tournaments::AddPoints(const ServerCall& call, const std::string& boardId, int points) {
    const Board board = Require(boardId);
    const std::optional<int> score = _boards.ScoreOf(board.id, call.userId);
    if (!score || board.finished || board.kind == Tournament::HackAttack) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "The player cannot score in this tournament");
    }
    SpendPoints(call, board, points);
    // The sum is made in 64 bits and clamped afterwards, so it cannot wrap around near the largest
    // int.
    _boards.SetScore(board.id, call.userId, ClampScore(std::int64_t{*score} + points));
    const std::vector<Standing> standings = _boards.Standings(board, call.now);
    return RecordOf(board, standings, IndexOf(standings, call.userId));
}

ApiRecordList Tournaments::RecordsAround(const std::string& boardId, const std::string& ownerId, int limit,
                                         DateTime now) const {
    const Board board = Require(boardId);
    const std::vector<Standing> standings = _boards.Standings(board, now);
    // For an owner who is not in the table IndexOf returns the size, and size % size is 0, so the
    // window then starts at the top.
    const std::size_t owner = IndexOf(standings, ownerId) % standings.size();
    const std::size_t count = std::min(static_cast<std::size_t>(limit), standings.size());
    // Centres the window on the owner and keeps it inside the table. With 20 rows and a limit of
    // 5, index 10 gives rows 8 to 12, index 1 gives 0 to 4 and index 19 gives 15 to 19. The inner
    // min keeps the unsigned subtraction from going below zero.
    const std::size_t first = std::min(owner - std::min(owner, count / 2), standings.size() - count);

    ApiRecordList list;
    for (std::size_t index = first; index < first + count; ++index) {
        list.records.push_back(RecordOf(board, standings, index));
    }
    return list;
}

void Tournaments::FinishDue(DateTime now) {
    for (const Board& board : _boards.Due(now)) {
        // Passes the board's own end rather than now, so a board that is finished late is still
        // ranked and dated by its end.
        Finish(board, board.end);
    }
}

void Tournaments::ForceFinish(const std::string& boardId, DateTime now) {
    if (const auto board = _boards.Find(boardId); board && !board->finished) {
        // Finish looks the finale up from its qualification, so a finale is first traded for the
        // qualification it belongs to.
        Finish(board->qualification.empty() ? *board : Require(board->qualification), now);
    }
}

void Tournaments::Finish(const Board& board, DateTime now) {
    std::map<std::string, std::vector<HistoryRecord>> resultsByPlayer;
    // A finale's records carry the qualification's kind as their type, since board and not table
    // is read for it; the stage tells the two apart.
    const auto rank = [&](const Board& table, int stage) {
        _boards.Finish(table, now);
        for (int place = 1; const Standing& row : _boards.Standings(table, now)) {
            // Bots use up a place but get no record: a player behind two bots is third.
            if (!row.isBot) {
                resultsByPlayer[row.userId].push_back({.id = table.id,
                                                       .place = place,
                                                       .type = static_cast<int>(board.kind),
                                                       .score = row.score,
                                                       .year = now.Year(),
                                                       .stage = stage});
            }
            ++place;
        }
    };
    rank(board, 0);
    if (const auto finale = _boards.FinaleOf(board.id)) {
        rank(*finale, HistoryRecord::FirstFinaleStage);
    }

    for (auto& [userId, records] : resultsByPlayer) {
        auto results = _objects.Load<HistoryDTO>(userId, ServerObjects::History);
        // Worked out once, before anything is appended, so a qualification and its finale share a
        // week. Inside the loop the second record would get the next number.
        const int week = NextWeekNumber(results, now.Year());
        for (HistoryRecord& record : records) {
            record.week = week;
            results.history.push_back(record);
        }
        _objects.Store(userId, ServerObjects::History, results);

        auto joined = _objects.Load<ListingDTO>(userId, ServerObjects::JoinFinish);
        if (std::erase_if(joined.listing, [&board](const ListingItemDTO& item) { return item.id == board.id; }) > 0) {
            _objects.Store(userId, ServerObjects::JoinFinish, joined);
        }
    }
}

void Tournaments::ConfirmReward(const ServerCall& call, const std::string& boardId) {
    auto results = _objects.Load<HistoryDTO>(call.userId, ServerObjects::History);
    const auto record = std::ranges::find(results.history, boardId, &HistoryRecord::id);
    if (record == results.history.end() || record->reward.is_received) {
        throw Refusal(Refusal::Reason::FailedPrecondition, "There is no such reward to claim");
    }
    record->reward.is_received = true;
    _objects.Store(call.userId, ServerObjects::History, results);
}

Pace Tournaments::PointsPace(const ServerRules& rules) {
    // With a highest bet of 100, a spin brings at most 5 * 100 = 500 points, so the pace is 500
    // per second with up to 60 * 500 = 30000 saved up.
    const std::int64_t perSpin = std::int64_t{PointsPerBet} * rules.hackAttack.HighestBet();
    return {perSpin, SpinInterval, SpinsSavedUp * perSpin};
}

void Tournaments::SpendPoints(const ServerCall& call, const Board& board, std::int64_t points) {
    _allowances.Spend(call.userId, "points " + board.id, PointsPace(_rules), points, call.now);
}

Board Tournaments::Require(const std::string& boardId) const {
    std::optional<Board> board = _boards.Find(boardId);
    if (!board) {
        throw Refusal(Refusal::Reason::NotFound, "No such tournament");
    }
    return std::move(*board);
}

}  // namespace hollyfen
