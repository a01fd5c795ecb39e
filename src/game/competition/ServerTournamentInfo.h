#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "core/wire/TournamentRecords.h"

namespace hollyfen {

/// One entry of the server's schedule. Its dates are in the server's time.
struct ServerTournamentInfo {
    /// Nothing for an unknown kind or a missing or broken date.
    static std::optional<ServerTournamentInfo> FromDTO(const TournamentDTO& dto);

    /// Both ends are inside.
    bool WithinTimeFrame(DateTime now) const { return start <= now && now <= end; }

    Tournament type = Tournament::None;
    DateTime start;
    DateTime end;
};

}  // namespace hollyfen
