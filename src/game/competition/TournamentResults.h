#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "core/wire/TournamentRecords.h"
#include "game/competition/TournamentConfig.h"

// How the two objects that the server keeps on a player's tournaments are read.

namespace hollyfen {

/// A tournament that the player has joined.
struct Listing {
    /// Nothing for a type that is no `Tournament`.
    static std::optional<Listing> FromDTO(const ListingItemDTO& dto);

    Tournament type = Tournament::None;
    std::string id;
};

/// The player's results; nothing when there are none or they cannot be read.
Task<std::optional<HistoryDTO>> GetHistory();

bool HasResultFor(const HistoryDTO& results, const std::string& tournamentId);

/// Whether the result's reward has been claimed, as the history shows. A claim whose answer was lost is known by it.
bool IsRewardReceived(const HistoryDTO& results, const std::string& resultId);
/// The same, read from the server now; nothing when the history cannot be read.
Task<std::optional<bool>> IsRewardReceived(std::string resultId);

/// The first joined tournament that is no hack attack and has no result yet.
std::optional<Listing> FindRunningTournament(const ListingDTO& joined, const HistoryDTO& results);

/// The unclaimed tournament results. A finale hides the rest of its week, and comes back with the finale's own kind.
/// Nothing when the configuration does not know that kind.
std::optional<std::vector<HistoryRecord>> FilterRewards(const HistoryDTO& results, const TournamentConfig& config);

}  // namespace hollyfen
