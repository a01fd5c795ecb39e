#include <algorithm>
#include <string>
#include <vector>

#include "core/async/Scheduler.h"
#include "core/async/Wait.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/templates/Prefab.h"
#include "game/common/RewardItem.h"
#include "game/common/StartupSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/TournamentSignals.h"
#include "game/common/TournamentUtils.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/TournamentRecord.h"
#include "game/competition/StepwiseRows.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/server/CheckConnectionManager.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {
namespace {

constexpr Seconds Failsafe = 15s;
/// What the pinned row shows of a place that the player does not hold: none of the prizes of the last one shown.
const RewardItem NoPrize{};

}  // namespace

/// The hack attack's leaderboard: the players around this one with what each place wins, and this player's row pinned
/// below while it is scrolled out of sight.
class HackAttackChart final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rowRoot", rowRoot);
        fields("item", item);
        fields("atlas", atlas);
        fields("playerRecord", playerRecord);
        fields("view", view);
        fields("playerView", playerView);
    }

private:
    void OnCreated() override {
        playerRecord->SetActive(false);
        const auto* connection = ManagersHolder::TryGetManager<CheckConnectionManager>();
        if (connection == nullptr || !connection->CheckConnection(true) || !_server) {
            return;
        }
        _spriteNames = atlas.Names();
        if (!_hackAttack || !_hackAttack->HasId()) {
            return;
        }
        _alive = true;
        Signals::Fire<TournamentWindowOpened>();
        Signals::Subscribe<TableUpdatedSignal>(*this, &HackAttackChart::OnTableUpdated);
    }

    void OnActivated() override {
        if (_alive && _hackAttack && _hackAttack->HasId()) {
            _hackAttack->UpdateTournamentTable();
            _failsafeCounter = Failsafe;
            _failsafe = true;
        }
    }

    void OnDestroyed() override {
        if (_alive) {
            Signals::Fire<TournamentWindowClosed>();
        }
    }

    void OnUpdate() override {
        _rows.Step();
        if (const TournamentRecord* own = _referenceRecord.Get()) {
            ShowPinnedRow(!view->WorldRect().Contains(own->GetNode().WorldPosition()));
        }
        if (_failsafe) {
            _failsafeCounter -= Scheduler::Current().DeltaTime();
            if (_failsafeCounter <= Seconds::zero()) {
                Signals::Fire<LoadDataEnd>();
                _failsafe = false;
            }
        }
    }

    /// The table arrives in the frame that reads the server's answer, and its rows begin in the next one, so that
    /// the two do not fall in the same frame. A table that arrives meanwhile is the one that they show.
    void OnTableUpdated() {
        _failsafe = false;
        if (!_settingValues.IsRunning()) {
            _settingValues = SetValuesNextFrame();
        }
    }

    Task<> SetValuesNextFrame() {
        co_await NextFrame();
        SetValues();
    }

    void SetValues() {
        const auto& records = _hackAttack->Table().records;
        if (!records || records->records.empty()) {
            return;
        }
        rowRoot->DestroyChildren();
        _referenceRecord = {};
        _entries = LeaderboardEntries(*records, _server->UserId(), _spriteNames);
        // The pinned row shows the player's place at once, wherever the player's own row is still to be made.
        const auto own = std::ranges::find(_entries, true, &LeaderboardEntry::isPlayer);
        const bool playerListed = own != _entries.end();
        if (playerListed) {
            playerRecord->Init(own->place, own->score, atlas.Find(own->avatar), own->name,
                               &_hackAttack->Config().RewardOf(own->place), false);
        }
        _rows.Start(*view, _entries.size(), [this](std::size_t index) -> Node& {
            const LeaderboardEntry& entry = _entries[index];
            TournamentRecord& row = item.Instantiate<TournamentRecord>(*rowRoot);
            row.Init(entry.place, entry.score, atlas.Find(entry.avatar), entry.name,
                     &_hackAttack->Config().RewardOf(entry.place), false);
            if (entry.isPlayer) {
                _referenceRecord = row;
                row.SetPlayer();
            }
            return row.GetNode();
        });
        if (!playerListed) {
            std::string name = _server->UserName();
            std::string avatar;
            TournamentUtils::GetUserFace(true, name, avatar, _spriteNames);
            playerRecord->Init(TournamentUtils::NoRank,
                               GetManager<TavelWallet>().GetCurrency(TavelCurrencyType::BitCoins).ToInt32Clamped(),
                               atlas.Find(avatar), name, &NoPrize, false);
            // A player whom the board does not hold yet still sees a row of their own: no place and no prize, only
            // the balance.
            ShowPinnedRow(true);
        }
    }

    void ShowPinnedRow(bool show) const {
        for (const auto& pinned : playerView) {
            pinned->SetActive(show);
        }
    }

    Ref<Node> rowRoot;
    Prefab item;
    SpriteAtlas atlas;
    Ref<TournamentRecord> playerRecord;
    Ref<Node> view;
    std::vector<Ref<Node>> playerView;

    GameManagerReference<HackAttackManager> _hackAttack;
    GameManagerReference<NakamaServer> _server;
    std::vector<std::string> _spriteNames;
    std::vector<LeaderboardEntry> _entries;
    Task<> _settingValues;
    /// The chart's rows, made over the frames after the table arrives.
    StepwiseRows _rows;
    Weak<TournamentRecord> _referenceRecord;
    Seconds _failsafeCounter = Failsafe;
    bool _failsafe = false;
    bool _alive = false;
};

HOLLYFEN_COMPONENT(HackAttackChart);

}  // namespace hollyfen
