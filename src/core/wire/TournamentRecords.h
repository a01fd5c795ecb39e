#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "core/wire/Tournament.h"

namespace hollyfen {

/// One entry of the event schedule.
struct TournamentDTO {
    void Describe(Fields& fields);

    /// The kind of event, a `Tournament`.
    int id = 0;
    std::string start_at;
    std::string end_at;
};

using SetTournamentDTO = TournamentDTO;

struct NewTournamentsDTO {
    void Describe(Fields& fields);

    std::vector<TournamentDTO> list;
};

/// Joins the running tournament.
struct ScoreDTO {
    void Describe(Fields& fields);

    std::string score;
    std::string version;
    std::string os;
    std::string cohort;
};

/// Joins the finale of the qualification with this id.
struct IdVersionDTO {
    void Describe(Fields& fields);

    std::string id;
    std::string version;
    std::string os;
    std::string cohort;
};

struct ListingItemDTO {
    void Describe(Fields& fields);

    std::string id;
    /// A `Tournament`'s number.
    std::string type;
    std::string whenJoined;
    std::string whenEnd;
};

/// The tournaments that a player has joined, newest first.
struct ListingDTO {
    void Describe(Fields& fields);

    std::vector<ListingItemDTO> listing;
};

struct RewardDTO {
    void Describe(Fields& fields);

    bool is_received = false;
};

/// A player's result in a finished tournament or hack attack.
struct HistoryRecord {
    static constexpr int FirstFinaleStage = 20;
    static constexpr int LastFinaleStage = 29;

    bool IsFinale() const { return stage >= FirstFinaleStage && stage <= LastFinaleStage; }
    Tournament Kind() const { return static_cast<Tournament>(type); }

    void Describe(Fields& fields);

    std::string id;
    int place = 0;
    /// A `Tournament`'s number. A finale is stored with that of its qualification.
    int type = 0;
    int score = 0;
    /// With the year, this ties a finale to its qualification.
    int week = 0;
    int year = 0;
    RewardDTO reward;
    bool collected = false;
    int stage = 0;
};

/// A player's results, oldest first.
struct HistoryDTO {
    void Describe(Fields& fields);

    std::vector<HistoryRecord> history;
};

/// What a leaderboard record holds besides name and score.
struct TournamentMetadata {
    void Describe(Fields& fields);

    std::string avatar_url;
};

}  // namespace hollyfen
