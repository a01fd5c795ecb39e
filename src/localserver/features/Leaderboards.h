#pragma once

#include <cstdint>
#include <string>

#include "core/wire/ApiRecords.h"
#include "localserver/ServerRules.h"
#include "localserver/features/Allowances.h"
#include "localserver/store/Database.h"
#include "localserver/store/ObjectStore.h"

namespace hollyfen {

/// Plain lists of the players' best scores, which need no joining and never end. Each row counts into its player's
/// storage quota, and a best score rises no faster than spins bring points, over all the player's lists together.
class Leaderboards {
public:
    Leaderboards(Database& database, ObjectStore& objects, Allowances& allowances, const ServerRules& rules)
        : _database(database), _objects(objects), _allowances(allowances), _rules(rules) {}

    ApiRecord Write(const std::string& board, const std::string& userId, std::int64_t score, DateTime now);
    ApiRecordList Top(const std::string& board, int limit) const;

private:
    Database& _database;
    ObjectStore& _objects;
    Allowances& _allowances;
    const ServerRules& _rules;
};

}  // namespace hollyfen
