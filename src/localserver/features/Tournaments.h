#pragma once

#include <cstdint>
#include <string>

#include "core/wire/ApiRecords.h"
#include "localserver/ServerCall.h"
#include "localserver/features/Boards.h"
#include "localserver/store/ObjectStore.h"

namespace hollyfen {

/// Joining, scoring and finishing tournaments. Tables and results serve the hack attack as well.
class Tournaments {
public:
    Tournaments(Boards& boards, EventSchedule& schedule, ObjectStore& objects, const ServerRules& rules)
        : _boards(boards), _schedule(schedule), _objects(objects), _rules(rules) {}

    /// Both joins return the board's id, and may be repeated.
    std::string Join(const ServerCall& call, int score);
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

    Boards& _boards;
    EventSchedule& _schedule;
    ObjectStore& _objects;
    const ServerRules& _rules;
};

}  // namespace hollyfen
