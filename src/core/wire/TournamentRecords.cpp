/*
 * Sets the JSON keys of the schedule, the join requests, the joined tournaments and the results.
 * The kind of event is a number in `TournamentDTO::id` and `HistoryRecord::type` but text in
 * `ListingItemDTO::type`, which has to be converted before `TournamentOf` can take it.
 */
#include "core/wire/TournamentRecords.h"

namespace hollyfen {

void TournamentDTO::Describe(Fields& fields) {
    fields("id", id);
    fields("start_at", start_at);
    fields("end_at", end_at);
}

void NewTournamentsDTO::Describe(Fields& fields) {
    fields("list", list);
}

void ScoreDTO::Describe(Fields& fields) {
    fields("score", score);
    fields("version", version);
    fields("os", os);
    fields("cohort", cohort);
}

void IdVersionDTO::Describe(Fields& fields) {
    fields("id", id);
    fields("version", version);
    fields("os", os);
    fields("cohort", cohort);
}

void ListingItemDTO::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("whenJoined", whenJoined);
    fields("whenEnd", whenEnd);
}

void ListingDTO::Describe(Fields& fields) {
    fields("listing", listing);
}

void RewardDTO::Describe(Fields& fields) {
    fields("is_received", is_received);
}

// `type` alone does not tell a finale: with `type` 3 and `stage` 23, `Kind` gives
// `TurboTournamentQualification` while `IsFinale` is true, as 23 lies within 20 to 29.
void HistoryRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("place", place);
    fields("type", type);
    fields("score", score);
    fields("week", week);
    fields("year", year);
    fields("reward", reward);
    fields("collected", collected);
    fields("stage", stage);
}

void HistoryDTO::Describe(Fields& fields) {
    fields("history", history);
}

void TournamentMetadata::Describe(Fields& fields) {
    fields("avatar_url", avatar_url);
}

}  // namespace hollyfen
