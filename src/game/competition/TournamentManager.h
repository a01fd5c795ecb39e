#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "core/wire/TournamentRecords.h"
#include "game/common/PlayerProgress.h"
#include "game/common/QuestRecords.h"
#include "game/common/TournamentSignals.h"
#include "game/competition/LeaderboardTable.h"
#include "game/competition/ServerTournamentInfo.h"
#include "game/competition/TournamentConfig.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/OwedRewards.h"
#include "game/server/ServerClock.h"

namespace hollyfen {

class DataStorage;
class CollectionProgress;
class LocationsProgress;
class PhotoProgress;
class NakamaServer;
class TavelWallet;
class TournamentQuest;
class TutorialProgress;

/// Which players the server should let compete with each other.
enum class PlayerGroup { Purchasing = 1, NonPurchasing = 2, NonPurchasingWithLocation = 3 };

/// Keeps the server's schedule of events, decides which tournament is current for this player, joins it, sends it the
/// points, and claims its result. What must outlast a run is on the server.
class TournamentManager final : public TournamentsProgress {
public:
    /// The points for a girl's progress step and for a teacher's level-up.
    static constexpr int GirlProgressRewardValue = hollyfen::GirlProgressRewardValue;

    /// What a claimed result pays. All of it is credited or owed by the time the claim ends, whatever becomes of the
    /// window that shows it, which strikes the debts off as their icons land.
    struct Payout {
        /// The place's prize, as the window shows it; nothing when the place pays nothing.
        std::optional<RewardItem> place;
        OwedRewards::Debt money{};
        OwedRewards::Debt energy{};
        /// The chest of the place, while the collection is open.
        OwedRewards::Debt chest{};
        /// The photos of the place that the player did not own.
        std::vector<OwedRewards::Debt> photos;
        /// The quest gifts reached, already credited, and the map that shows them.
        std::optional<RewardResult> gifts;
        int giftIndex = 0;
        QuestData questData;
    };

    struct ClaimResult {
        bool success = false;
        /// The quest gifts that were reached and not yet collected. The claim pays them.
        std::vector<TournamentQuestGift> gifts;
        /// For a finale, the kind of its qualification.
        Tournament kind = Tournament::None;
        Payout payout;
    };

    /// Without a configuration only the schedule is kept, which the hack attack and the masquerade need.
    explicit TournamentManager(std::optional<TournamentConfig> config);

    Tournament CurrentTournament() const override { return _currentTournament; }
    /// The row of the tournament that is, or was last, current; null until one has been.
    const TournamentItem* CurrentTournamentVariant() const { return _currentVariant; }
    const TournamentItem* GetTournamentConfig(Tournament type) const;
    const std::optional<TournamentConfig>& TournamentConfigs() const { return _config; }

    bool HaveTournamentId() const { return !_currentTournamentId.empty(); }
    bool HaveFinalId() const { return !_currentFinaleId.empty(); }
    const std::string& CurrentTournamentId() const { return _currentTournamentId; }
    const std::string& CurrentFinaleId() const { return _currentFinaleId; }
    /// The kind of the qualification that was joined.
    Tournament LastSavedTournamentType() const { return _currentTournamentType; }
    /// Whether the server has been asked which tournament the player is in.
    bool IdStorageRead() const { return _idStorageRead; }
    /// Whether the tournament that the player is in, the one that runs and a waiting result are all known, so that
    /// what the player sees at a start is not the moment in between.
    bool Settled() const { return _settled; }

    /// The schedule's entries of one kind; nothing until the schedule has arrived.
    std::optional<std::vector<ServerTournamentInfo>> GetTournaments(Tournament type) const;
    std::optional<DateTime> ScheduledRunEnd(Tournament type, DateTime now) const override;
    DateTime CurrentServerTime() const { return _clock.Now(); }
    /// Until the end of the current variant; negative once it is past.
    TimeSpan GetTimeRemaining() const;

    /// Without an id, reads the finale, or else the qualification.
    Task<> UpdateTournamentTable(std::string id = {});
    const LeaderboardTable& Table() const { return _table; }
    /// The avatar named by a record's metadata; empty when there is none.
    static std::string ParseSpriteName(const std::string& metadata);

    /// While a result waits, no tournament is current. The three getters describe the last one.
    bool HasActiveReward() const { return !_rewardsToClaim.empty(); }
    const std::vector<HistoryRecord>& RewardsToClaim() const { return _rewardsToClaim; }
    Tournament GetLastTournamentType() const;
    int GetLastRank() const;
    int GetLastRankScore() const;
    /// Confirms the last result with the server and ends the tournament here: in the same step it owes the place's
    /// prize, unless `payPlace` is false, credits the quest gifts reached and starts the track afresh.
    Task<ClaimResult> ClaimReward(bool payPlace = true);

    /// For the debug panel: has the server finish the joined tournament now.
    void ForceEndTournament();

private:
    static constexpr const char* PlayerGroupKey = "PlayerGroup";
    /// How long a refused request waits before it is sent again.
    static constexpr Seconds RepeatInterval = 5s;

    /// Points that the server has yet to add to one board.
    struct PendingPoints {
        int amount = 0;
        bool writing = false;
    };

    Task<> Run();
    Task<> Init();
    Task<> SetTime();
    Task<> CheckActiveTournaments();
    Task<> GetWeekTournamentType();
    Task<NewTournamentsDTO> FetchList(const char* command);
    Task<> CheckTable();

    void CheckEventActive();
    void Enter(const TournamentItem& row);
    bool IsEligible(int spinsToUnlock) const;
    PlayerGroup GetPlayerGroup() const;
    int WalletPoints() const;

    void OnAddTournamentItems(const AddTournamentItemsSignal& signal);
    Task<> RequestJoinTournament(int amount);
    Task<> RequestJoinFinal();
    Task<> ApplyScore(int amount, std::string tournamentId);
    Task<bool> WriteRecord(int amount, std::string tournamentId);
    void DropId(std::string& id);

    Task<> GetTournamentResult();
    /// The prize of a claim that went out and was not answered is paid if the history shows it received, and dropped
    /// if not, so that the result waits to be claimed again.
    void SettlePendingClaims(const HistoryDTO& results);
    ClaimResult ResetTournament(Tournament claimed);
    /// Notes the place's prize under the claim, before the claim goes out.
    Payout NotePlace(const HistoryRecord& result, bool payPlace, const std::string& claim) const;
    /// Notes under the claim the place's photos that the player lacks, as many as it gives.
    void ClaimPhotoReward(const RewardItem& place, const std::string& claim) const;
    /// What the claim noted, as the reward window shows it.
    Payout PayoutOf(const HistoryRecord& result, const std::string& claim) const;
    /// What follows the server's yes: the prize is owed, the gifts credited, and the tournament ends here.
    ClaimResult Conclude(const HistoryRecord& result, const std::string& claim, Payout payout);

    GameManagerReference<NakamaServer> _server;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<SpinProgress> _slotEvents;
    GameManagerReference<PayerProgress> _metaProgress;
    GameManagerReference<TutorialProgress> _tutorial;
    GameManagerReference<TournamentQuest> _quest;
    GameManagerReference<PhotoProgress> _photos;
    GameManagerReference<CollectionProgress> _collection;

    const std::optional<TournamentConfig> _config;
    ServerClock _clock;
    std::optional<std::vector<ServerTournamentInfo>> _tournamentsOnServer;
    Tournament _currentTournament = Tournament::None;
    const TournamentItem* _currentVariant = nullptr;

    std::string _currentTournamentId;
    std::string _currentFinaleId;
    Tournament _currentTournamentType = Tournament::None;
    PlayerGroup _lastSavedGroup{};
    Task<> _tournamentJoin;
    Task<> _finaleJoin;
    bool _idStorageRead = false;
    bool _settled = false;

    /// What is compared with the cutoff: the total that the server last reported.
    int _currentScore = 0;
    int _pointsSinceJoinSent = 0;
    std::map<std::string, PendingPoints> _pendingPoints;
    LeaderboardTable _table;

    std::vector<HistoryRecord> _rewardsToClaim;
    /// A poll may have read the history just before one of these was claimed.
    std::set<std::string> _claimedIds;
    /// Claims sent and not yet answered, which a poll of the history must leave alone.
    std::set<std::string> _claimsInFlight;
};

}  // namespace hollyfen
