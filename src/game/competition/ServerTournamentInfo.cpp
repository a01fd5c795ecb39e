/*
 * Turns an entry of the server's schedule into typed dates, or into nothing when it cannot be
 * used.
 */
#include "game/competition/ServerTournamentInfo.h"

#include "core/Errors.h"
#include "core/Log.h"
#include "game/framework/format/DateTimeUtils.h"

namespace hollyfen {

std::optional<ServerTournamentInfo> ServerTournamentInfo::FromDTO(const TournamentDTO& dto) {
    const std::optional<Tournament> type = TournamentOf(dto.id);
    if (!type || dto.start_at.empty() || dto.end_at.empty()) {
        return std::nullopt;
    }
    // A malformed date is logged and costs only its own entry; the rest of the schedule stays.
    try {
        return ServerTournamentInfo{*type, ToDateTimeExact(dto.start_at), ToDateTimeExact(dto.end_at)};
    } catch (const FormatError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace hollyfen
