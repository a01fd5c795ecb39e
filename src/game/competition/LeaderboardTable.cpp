/*
 * Reads one board while the busy overlay shows, and keeps the last good rows apart from the latest
 * answer.
 */
#include "game/competition/LeaderboardTable.h"

#include "core/async/Wait.h"
#include "game/common/StartupSignals.h"
#include "game/common/TournamentSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {

Task<> LeaderboardTable::Update(std::string tournamentId) {
    Signals::Fire<LoadDataStart>();
    const GameManagerReference<NakamaServer> server;
    if (server) {
        records = co_await server->Communication()->ViewTournamentTable(std::move(tournamentId));
    }
    // A failed read leaves `records` empty but does not touch the cached rows, which can still be
    // shown.
    if (records) {
        cachedRecords = records;
    }
    co_await NextFrame();
    Signals::Fire<LoadDataEnd>();
    Signals::Fire<TableUpdatedSignal>();
}

}  // namespace hollyfen
