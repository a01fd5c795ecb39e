#pragma once

#include <cstdint>
#include <string>

#include "core/wire/ApiRecords.h"
#include "localserver/ServerCall.h"
#include "localserver/features/Allowances.h"
#include "localserver/features/Boards.h"
#include "localserver/store/ObjectStore.h"

namespace hollyfen {

/// Joining, scoring and finishing tournaments. Tables and results serve the hack attack as well.
class Tournaments {
public:
    Tournaments(Boards& boards, EventSchedule& schedule, ObjectStore& objects, Allowances& allowances,
                const ServerRules& rules)
        : _boards(boards), _schedule(schedule), _objects(objects), _allowances(allowances), _rules(rules) {}

    /// The fastest that spins bring points.
    static Pace PointsPace(const ServerRules& rules);

    /// Both joins return the board's id, and may be repeated. Points come no faster than spins can bring them, on
    /// each board: a client writes the same points to a qualification and to its finale.
    std::string Join(const ServerCall& call, int score);
    /// Only from the qualification's cutoff on.
    std::string JoinFinale(const ServerCall& call, const std::string& qualificationId);

    /// Returns the record with the new total.
    ApiRecord AddPoints(const ServerCall& call, const std::string& boardId, int points);
    ApiRecordList RecordsAround(const std::string& boardId, const std::string& ownerId, int limit, DateTime now) const;

    void FinishDue(DateTime now);
    /// Finishes a board together with its finale or qualification. An unknown or finished one is left alone.
    void ForceFinish(const std::string& boardId, DateTime now);
    /// Refuses a result that is unknown or has been received.
    void ConfirmReward(const ServerCall& call, const std::string& boardId);

private:
    Board Require(const std::string& boardId) const;
    void Finish(const Board& board, DateTime now);
    /// Refuses more points than play can have brought by now.
    void SpendPoints(const ServerCall& call, const Board& board, std::int64_t points);

    Boards& _boards;
    EventSchedule& _schedule;
    ObjectStore& _objects;
    Allowances& _allowances;
    const ServerRules& _rules;
};

}  // namespace hollyfen
