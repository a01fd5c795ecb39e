/*
 * Reads the player's stored tournament results and joined listings and works out which are still
 * running, already received or waiting to be claimed. GetHistory fetches the history and fills in
 * missing kinds. The other functions work on data already fetched, except the coroutine
 * IsRewardReceived, which reads the history anew. FilterRewards groups the records by week before
 * it picks the claimable ones.
 */
#include "game/competition/TournamentResults.h"

#include <algorithm>
#include <utility>

#include "core/text/Strings.h"
#include "game/framework/GameManagerReference.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {
namespace {

using Week = std::vector<HistoryRecord>;

/// In the order of each week's first record.
std::vector<Week> GroupByWeek(const std::vector<HistoryRecord>& records) {
    // Each group gets a record as soon as it is made, so front() is valid on those already known.
    // Week and year both count: week 3 of two years makes two groups.
    std::vector<Week> weeks;
    for (const HistoryRecord& record : records) {
        const auto week = std::ranges::find_if(weeks, [&record](const Week& known) {
            return known.front().week == record.week && known.front().year == record.year;
        });
        (week == weeks.end() ? weeks.emplace_back() : *week).push_back(record);
    }
    return weeks;
}

bool IsClaimable(const HistoryRecord& record) {
    return !record.reward.is_received && record.Kind() != Tournament::HackAttack &&
           record.Kind() != Tournament::Masquerade;
}

}  // namespace

std::optional<Listing> Listing::FromDTO(const ListingItemDTO& dto) {
    const std::optional<int> number = TryParseInt(dto.type);
    const std::optional<Tournament> type = number ? TournamentOf(*number) : std::nullopt;
    return type ? std::optional(Listing{*type, dto.id}) : std::nullopt;
}

Task<std::optional<HistoryDTO>> GetHistory() {
    auto results = co_await GetManager<NakamaServer>().ReadDataAsync<HistoryDTO>(ServerObjects::History);
    if (results) {
        for (HistoryRecord& record : results->history) {
            // The first tournament's results were stored without a kind.
            if (record.Kind() == Tournament::None) {
                record.type = static_cast<int>(Tournament::StrawberryTournament);
            }
        }
    }
    co_return results;
}

bool HasResultFor(const HistoryDTO& results, const std::string& tournamentId) {
    return std::ranges::find(results.history, tournamentId, &HistoryRecord::id) != results.history.end();
}

bool IsRewardReceived(const HistoryDTO& results, const std::string& resultId) {
    const auto record = std::ranges::find(results.history, resultId, &HistoryRecord::id);
    return record != results.history.end() && record->reward.is_received;
}

// Takes the id by value because it is still used after the co_await.
Task<std::optional<bool>> IsRewardReceived(std::string resultId) {
    const std::optional<HistoryDTO> results = co_await GetHistory();
    co_return results ? std::optional(IsRewardReceived(*results, resultId)) : std::nullopt;
}

std::optional<Listing> FindRunningTournament(const ListingDTO& joined, const HistoryDTO& results) {
    for (const ListingItemDTO& item : joined.listing) {
        auto entry = Listing::FromDTO(item);
        if (entry && entry->type != Tournament::HackAttack && !HasResultFor(results, entry->id)) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<HistoryRecord>> FilterRewards(const HistoryDTO& results, const TournamentConfig& config) {
    std::vector<HistoryRecord> waiting;
    for (Week& week : GroupByWeek(results.history)) {
        // A finale replaces its week even when its own reward is already received: a week with an
        // unclaimed qualification and a claimed finale yields nothing.
        if (const auto finale = std::ranges::find_if(week, &HistoryRecord::IsFinale); finale != week.end()) {
            const TournamentItem* qualification = config.Find(finale->Kind());
            if (qualification == nullptr || config.Find(qualification->finaleId) == nullptr) {
                // One unknown finale gives nothing for the whole history, not just its week, so
                // GetTournamentResult returns before it fills _rewardsToClaim.
                return std::nullopt;
            }
            // The stored record carries the qualification's kind; ResetTournament later maps the
            // finale's kind back through the same finaleId.
            finale->type = static_cast<int>(qualification->finaleId);
            week = Week{*finale};
        }
        std::ranges::copy_if(week, std::back_inserter(waiting), IsClaimable);
    }
    return waiting;
}

}  // namespace hollyfen
