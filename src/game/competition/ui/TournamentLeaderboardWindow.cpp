#include <algorithm>
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/StartupSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/TournamentSignals.h"
#include "game/common/TournamentUtils.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/TournamentRecord.h"
#include "game/competition/StepwiseRows.h"
#include "game/competition/TournamentDialogs.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/quest/TournamentQuest.h"
#include "game/framework/DataStorage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/server/CheckConnectionManager.h"
#include "game/server/NakamaServer.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr float FailsafeSeconds = 15.0F;
constexpr std::size_t PageOfRows = 50;

/// The quest track inside the leaderboard: how far the points are from the next gift, the map and the puzzle, and
/// the gifts reached since the last visit, which it pays and shows on the map.
class TournamentProgressbar final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("slider", slider);
        fields("mapButton", mapButton);
        fields("puzzleButton", puzzleButton);
        fields("MapPopupName", MapPopupName);
        fields("figure", figure);
    }

private:
    void OnActivated() override {
        if (_shown || !_quest || !_tournaments || _tournaments->CurrentTournamentVariant() == nullptr) {
            return;
        }
        _shown = true;
        slider->SetValue(_quest->GetProgress());
        if (figure) {
            figure->SetText(QuestFigure(_wallet->GetCurrency(TavelCurrencyType::TournamentPoints).ToInt32(),
                                        _quest->GetQuestData().gifts));
        }
        mapButton->onClick.Add(*this, &TournamentProgressbar::OpenMap);
        puzzleButton->onClick.Add(*this, &TournamentProgressbar::OpenPuzzle);
        const auto gifts = _quest->UpdateGiftsStatus();
        if (!gifts.empty()) {
            const RewardResult paid = _quest->ApplyRewardResult(gifts);
            OpenQuestMap({_quest->GetCurrentGiftIndex() - 1, _quest->GetQuestData(), paid});
        }
    }

    void OpenMap() const { OpenQuestMap({_quest->GetCurrentGiftIndex() - 1, _quest->GetQuestData()}); }

    void OpenPuzzle() const {
        if (IsWindowShipped(MapPopupName)) {
            _windows->Open(MapPopupName, {_quest->GetQuestData().questPuzzle});
        }
    }

    void OpenQuestMap(WindowArgs args) const {
        const std::string& key = _tournaments->CurrentTournamentVariant()->questMapWindowKey;
        if (IsWindowShipped(key)) {
            _windows->Open(key, std::move(args));
        }
    }

    Ref<Slider> slider;
    Ref<Button> mapButton;
    Ref<Button> puzzleButton;
    std::string MapPopupName;
    /// The points, and those of the next gift.
    OptionalRef<Label> figure;
    bool _shown = false;
    GameManagerReference<TournamentManager> _tournaments;
    GameManagerReference<TournamentQuest> _quest;
    GameManagerReference<IWindowManager> _windows;
    GameManagerReference<TavelWallet> _wallet;
};

HOLLYFEN_COMPONENT(TournamentProgressbar);

/// The main window of a running tournament: before the player has joined, how to take part; after, the board
/// around the player, whose own row stays pinned at the edge while it is scrolled away, and the quest track.
class StrawberryTournamentWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("rowRoot", rowRoot);
        fields("prizeRowRoot", prizeRowRoot);
        fields("prizeItems", prizeItems);
        fields("item", item);
        fields("atlas", atlas);
        fields("timeRemaining", timeRemaining);
        fields("tournamentPrerequisite", tournamentPrerequisite);
        fields("playerRecord", playerRecord);
        fields("userReward", userReward);
        fields("getStrawberry", getStrawberry);
        fields("yourScore", yourScore);
        fields("infoButton", infoButton);
        fields("view", view);
        fields("playerView", playerView);
        fields("questProgressbar", questProgressbar);
        fields("cutoffText", cutoffText);
        fields("tableParts", tableParts);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        playerRecord->GetNode().SetActive(false);
        if (!_connection->CheckConnection(true) || !_server || !_server->IsConnected() || !_tournaments ||
            _tournaments->CurrentTournamentVariant() == nullptr) {
            Signals::Fire(HideMainUISignal{false});
            Close();
            return;
        }
        _spriteNames = atlas.Names();
        const bool joined = _tournaments->HaveTournamentId();
        if (joined) {
            Signals::Fire<TournamentWindowOpened>();
            _windowOpenedFired = true;
            const bool tutorialShown = TournamentDialogs::WasTutorialShown(*_storage);
            _currentDialogWindow = _tournaments->CurrentTournamentVariant()->dialogKey;
            if (args.Count() > 0 || !tutorialShown) {
                _tableHidden = true;
                ShowTable(false);
                Windows().Open(_currentDialogWindow, {false, Guarded(*this, [this] { ShowTable(true); })});
            }
            Signals::Subscribe<TableUpdatedSignal>(*this, &StrawberryTournamentWindow::OnTableUpdated);
            _tournaments->UpdateTournamentTable();
            _failsafe = true;
        } else {
            getStrawberry->SetText(Translate("Event/GetStrawberry", "<sprite=0>"));
            yourScore->SetText(Translate("Event/YourScore", "0 <sprite=0>"));
        }
        tournamentPrerequisite->SetActive(!joined);
        // The quest bar's first showing may start the map's show of gifts, which waits for the girl to finish.
        if (questProgressbar) {
            questProgressbar->SetActive(joined && !_tableHidden);
        }
        if (cutoffText) {
            cutoffText->SetText(Translate("Tournament/Cutoff", Variant().cutoff));
        }
        infoButton->onClick.Add(*this, &StrawberryTournamentWindow::OnInfoClicked);
        Countdown& countdown = Countdown::On(*timeRemaining);
        countdown.SetPattern(TotalHoursCountdownPattern);
        countdown.Follow([this] { return _tournaments->GetTimeRemaining(); }, [this] { Close(); });
    }

    static const RewardItem& GetRewardForUser(const TournamentItem& variant, int place) {
        return variant.RewardOf(place);
    }

protected:
    virtual TournamentRecord& AddTournamentRow(const LeaderboardEntry& entry) {
        if (entry.place >= 1 && std::cmp_less(entry.place - 1, prizeItems.size())) {
            Node& root = prizeRowRoot ? *prizeRowRoot : *rowRoot;
            return prizeItems[static_cast<std::size_t>(entry.place - 1)].Instantiate<TournamentRecord>(root);
        }
        return item.Instantiate<TournamentRecord>(*rowRoot);
    }

    const TournamentItem& Variant() const { return *_tournaments->CurrentTournamentVariant(); }

    std::vector<Prefab> prizeItems;
    Ref<Node> rowRoot;

private:
    void OnUpdate() override {
        if (IsClosing()) {
            return;
        }
        _rows.Step();
        if (_referenceRecord) {
            const bool inView = _tableHidden || view->WorldRect().Contains(_referenceRecord->GetNode().WorldPosition());
            for (const Ref<Node>& part : playerView) {
                part->SetActive(!inView);
            }
        }
        if (_failsafe) {
            _failsafeCounter -= DeltaTime().count();
            if (_failsafeCounter <= 0.0F) {
                _failsafe = false;
                Signals::Fire<LoadDataEnd>();
                CloseWithDialog();
                return;
            }
        }
    }

    void OnCloseRequested() override {
        if (_windowOpenedFired) {
            Signals::Fire<TournamentWindowClosed>();
            _windowOpenedFired = false;
        }
        Signals::Unsubscribe<TableUpdatedSignal>(*this);
        _settingValues.Cancel();
        _rows.Stop();
        AnimatedWindow::OnCloseRequested();
    }

    void CloseWithDialog() {
        if (!_currentDialogWindow.empty()) {
            Windows().Close(_currentDialogWindow);
        }
        Close();
    }

    /// While the girl speaks over it the board shows none of its parts, rather than a half-built one.
    void ShowTable(bool shown) {
        _tableHidden = !shown;
        rowRoot->SetActive(shown);
        if (prizeRowRoot) {
            prizeRowRoot->SetActive(shown);
        }
        timeRemaining->GetNode().SetActive(shown);
        for (const Ref<Node>& part : tableParts) {
            part->SetActive(shown);
        }
        if (shown && questProgressbar && _tournaments->HaveTournamentId()) {
            questProgressbar->SetActive(true);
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
        const auto& records = _tournaments->Table().records;
        if (!records) {
            CloseWithDialog();
            return;
        }
        playerRecord->GetNode().SetActive(true);
        _entries = LeaderboardEntries(*records, _server->UserId(), _spriteNames);
        _entries.resize(std::min(_entries.size(), PageOfRows));
        // Every row pays as the tournament of this table does, should its finale take over before the last is made.
        _rewards = &Variant();
        // The pinned row shows the player's place at once, wherever the player's own row is still to be made.
        if (const auto own = std::ranges::find(_entries, true, &LeaderboardEntry::isPlayer); own != _entries.end()) {
            playerRecord->Init(own->place, own->score, atlas.Find(own->avatar), own->name, RewardOf(own->place), false);
        }
        _rows.Start(*view, _entries.size(), [this](std::size_t index) -> Node& {
            const LeaderboardEntry& entry = _entries[index];
            TournamentRecord& row = AddTournamentRow(entry);
            row.Init(entry.place, entry.score, atlas.Find(entry.avatar), entry.name, RewardOf(entry.place), false);
            if (entry.isPlayer) {
                row.SetPlayer();
                _referenceRecord = row;
            }
            return row.GetNode();
        });
    }

    const RewardItem* RewardOf(int place) const { return userReward ? &GetRewardForUser(*_rewards, place) : nullptr; }

    void OnInfoClicked() const {
        if (!Variant().infoWindowKey.empty()) {
            Windows().Open(Variant().infoWindowKey);
        }
    }

    OptionalRef<Node> prizeRowRoot;
    Prefab item;
    SpriteAtlas atlas;
    Ref<Label> timeRemaining;
    Ref<Node> tournamentPrerequisite;
    Ref<TournamentRecord> playerRecord;
    bool userReward = false;
    Ref<Label> getStrawberry;
    Ref<Label> yourScore;
    Ref<Button> infoButton;
    Ref<Node> view;
    std::vector<Ref<Node>> playerView;
    OptionalRef<Node> questProgressbar;
    /// On a qualifying's board: the score that takes a player into the finale.
    OptionalRef<Label> cutoffText;
    /// Hidden with the table while the girl speaks: the timer's pill, the list's well.
    std::vector<Ref<Node>> tableParts;
    bool _tableHidden = false;

    std::vector<std::string> _spriteNames;
    std::vector<LeaderboardEntry> _entries;
    const TournamentItem* _rewards = nullptr;
    Task<> _settingValues;
    /// The board's rows, made over the frames after the table arrives.
    StepwiseRows _rows;
    Weak<TournamentRecord> _referenceRecord;
    bool _failsafe = false;
    float _failsafeCounter = FailsafeSeconds;
    bool _windowOpenedFired = false;
    std::string _currentDialogWindow;
    GameManagerReference<TournamentManager> _tournaments;
    GameManagerReference<NakamaServer> _server;
    GameManagerReference<DataStorage> _storage;
    GameManagerReference<CheckConnectionManager> _connection;
};

HOLLYFEN_COMPONENT(StrawberryTournamentWindow);

/// The qualification's board: each row shows whether its score reaches the finale.
class TurboTournamentWindow final : public StrawberryTournamentWindow {
protected:
    TournamentRecord& AddTournamentRow(const LeaderboardEntry& entry) override {
        const bool qualified = entry.score >= Variant().cutoff;
        return prizeItems.at(qualified ? 1 : 0).Instantiate<TournamentRecord>(*rowRoot);
    }
};

HOLLYFEN_COMPONENT(TurboTournamentWindow);

}  // namespace
}  // namespace hollyfen
