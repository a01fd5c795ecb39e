#include <string>
#include <vector>

#include "engine/draw/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "game/common/TournamentSignals.h"
#include "game/common/TournamentUtils.h"
#include "game/common/ui/TournamentRecord.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {

/// The hack attack is over and its results are not in yet: the player's own row of the last leaderboard meanwhile.
class HackAttackWaitingResultsWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("atlas", atlas);
        fields("playerRecord", playerRecord);
        fields("okButton", okButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _spriteNames = atlas.Names();
        Signals::Subscribe<TableUpdatedSignal>(*this, &HackAttackWaitingResultsWindow::SetUserValues);
        _hackAttack->UpdateTournamentTable();
        okButton->onClick.Add(*this, [this] { Close(); });
    }

private:
    void SetUserValues() {
        const LeaderboardTable& table = _hackAttack->Table();
        const auto has = [](const std::optional<ApiRecordList>& list) { return list && !list->records.empty(); };
        if (!has(table.records) && !has(table.cachedRecords)) {
            Close();
            return;
        }
        const ApiRecordList& records = has(table.records) ? *table.records : *table.cachedRecords;
        playerRecord->SetActive(true);
        const std::string playerId = _server ? _server->UserId() : "";
        for (const LeaderboardEntry& entry : LeaderboardEntries(records, playerId, _spriteNames)) {
            if (entry.isPlayer) {
                playerRecord->Init(entry.place, entry.score, atlas.Find(entry.avatar), entry.name, nullptr, false);
            }
        }
    }

    SpriteAtlas atlas;
    Ref<TournamentRecord> playerRecord;
    Ref<Button> okButton;

    GameManagerReference<HackAttackManager> _hackAttack;
    GameManagerReference<NakamaServer> _server;
    std::vector<std::string> _spriteNames;
};

HOLLYFEN_COMPONENT(HackAttackWaitingResultsWindow);

}  // namespace hollyfen
