/*
 * Shows the player's own row of a board that the subclass supplies through Table and RequestTable.
 * Init asks for a new read, and each table update then fills the row from the new records or, when
 * these are empty, from the cached ones. An update that finds neither closes the window.
 */
#include "game/competition/ui/WaitingResultsWindow.h"

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "game/common/TournamentSignals.h"
#include "game/common/TournamentUtils.h"
#include "game/common/ui/TournamentRecord.h"
#include "game/competition/LeaderboardTable.h"
#include "game/framework/Signals.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {

void WaitingResultsWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("atlas", atlas);
    fields("playerRecord", playerRecord);
    fields("okButton", okButton);
}

void WaitingResultsWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    okButton->onClick.Add(*this, [this] { Close(); });
    // This check is also what lets ShowPlayerRow dereference the table: without a board it is
    // never subscribed.
    if (Table() == nullptr) {
        return;
    }
    // Subscribing comes before the request, so that a read which finishes at once is not missed.
    Signals::Subscribe<TableUpdatedSignal>(*this, &WaitingResultsWindow::ShowPlayerRow);
    RequestTable();
}

void WaitingResultsWindow::ShowPlayerRow() {
    const LeaderboardTable& table = *Table();
    const auto has = [](const std::optional<ApiRecordList>& list) { return list && !list->records.empty(); };
    if (!has(table.records) && !has(table.cachedRecords)) {
        Close();
        return;
    }
    const ApiRecordList& records = has(table.records) ? *table.records : *table.cachedRecords;
    playerRecord->SetActive(true);
    const std::string me = _server ? _server->UserId() : std::string();
    for (const LeaderboardEntry& entry : LeaderboardEntries(records, me, atlas.Names())) {
        if (entry.isPlayer) {
            playerRecord->Init(entry.place, entry.score, atlas.Find(entry.avatar), entry.name, nullptr, false);
        }
    }
}

}  // namespace hollyfen
