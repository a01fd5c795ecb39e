#pragma once

#include <optional>
#include <string>

#include "core/async/Task.h"
#include "core/wire/ApiRecords.h"

namespace hollyfen {

/// The rows around the player on one of the server's boards, as the windows show them.
struct LeaderboardTable {
    /// Shows the busy overlay meanwhile, and fires `TableUpdatedSignal` on the frame after the read has ended.
    Task<> Update(std::string tournamentId);

    /// The last read; empty when it failed.
    std::optional<ApiRecordList> records;
    /// The last read that succeeded.
    std::optional<ApiRecordList> cachedRecords;
};

}  // namespace hollyfen
