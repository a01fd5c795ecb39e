#pragma once

#include <string>

#include "core/wire/ApiRecords.h"
#include "localserver/store/Database.h"

namespace hollyfen {

/// Plain lists of the players' best scores, which need no joining and never end.
class Leaderboards {
public:
    explicit Leaderboards(Database& database) : _database(database) {}

    ApiRecord Write(const std::string& board, const std::string& userId, std::int64_t score);
    ApiRecordList Top(const std::string& board, int limit) const;

private:
    Database& _database;
};

}  // namespace hollyfen
