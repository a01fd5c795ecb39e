#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "core/wire/CommonRecords.h"
#include "core/wire/TournamentRecords.h"
#include "game/common/HackAttackSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/competition/LeaderboardTable.h"
#include "game/competition/ServerTournamentInfo.h"
#include "game/competition/hackattack/BitcoinMirror.h"
#include "game/competition/hackattack/HackAttackConfig.h"
#include "game/framework/GameManagerReference.h"
#include "game/server/ServerClock.h"

namespace hollyfen {

class NakamaServer;
class PhotoGrants;
class PhotoProgress;
class TournamentManager;
class TutorialProgress;

/// The client's side of the hack attack, the tournament in which raids rob other players of their bitcoins: joining,
/// robbing, buying and spending bitcoins, the photos on offer, and the result.
class HackAttackManager final : public HackAttackProgress {
public:
    struct HackAttackTarget {
        std::string id;
        std::string userName;
        std::string avatar;
        int score = 0;
    };

    static constexpr int DefaultSpinsToUnlock = 50;
    static constexpr std::string_view BitcoinPackId = "com.velkor.hollyfen.bitcoins1";

    explicit HackAttackManager(HackAttackConfig config);

    const HackAttackConfig& Config() const { return _config; }
    int SpinsToUnlock() const { return _spinsToUnlock; }
    void SetSpinsToUnlock(int spins) { _spinsToUnlock = spins; }
    bool TutorialShown() const;
    void SetTutorialShown(bool shown);

    const std::string& TournamentId() const { return _tournamentId; }
    bool HasId() const { return !_tournamentId.empty(); }
    /// The joined hack attack has run out during this run.
    bool Ended() const { return _ended; }
    void SetEnded(bool ended) { _ended = ended; }

    /// Whether a hack attack is running on the server.
    bool IsTime() const;
    bool SpinsAmountReached() const;
    bool CanJoinTournament() const;
    /// Whether this player's raids rob other players now.
    bool IsTournamentActive() const override;
    /// Knows what this start will know: the server's wallet is read, and a hack attack that the player may join has
    /// been joined.
    bool Settled() const;
    DateTime CurrentServerTime() const { return _clock.Now(); }
    /// Negative after the end.
    TimeSpan TimeLeft() const;

    /// Asks the server whom to rob. A failed request is reported on the next frame, an inactive or offline one at once.
    void GetAttackTarget(int bet, Action onSuccess, Action onFail);
    /// The last target that the server gave.
    const std::optional<HackAttackTarget>& CurrentHackAttackTarget() const { return _target; }
    void SetCurrentHackAttackTarget(HackAttackTarget target) { _target = std::move(target); }
    /// A random cap for a robbery at that bet; 0 for a bet without a row.
    int GetRandomSteal(int bet) const;
    /// Reports a robbery. The balance follows with the next read of the server's wallet.
    void StealCoins(const std::string& userId, int amount);

    void CheckCurrency() { _bitcoins.CheckCurrency(); }
    /// Once, after a server started its new wallet with less than this device held.
    std::optional<BitcoinMirror::KeptOnDevice> TakeKeptNews() { return _bitcoins.TakeKeptNews(); }
    /// Credits the bitcoin pack. The store calls this, so the button that sells the pack must not.
    void PurchaseBitcoins();
    /// Credits bought bitcoins and restarts the protection. When `silent`, the caller adds them to the wallet itself.
    void AddBitcoins(int amount, bool silent);
    /// The caller checks the balance.
    void SpendBitcoins(int amount);
    /// Positive while nobody can rob the player.
    TimeSpan ProtectionTimeLeft() const { return _protectionEnd - CurrentServerTime(); }

    const std::vector<int>& CurrentPhotoIds() const { return _currentPhotoIds; }
    /// Lists the photos anew, in the configuration's order with the owned ones last.
    const std::vector<int>& CurrentPhotoIdsWithCheck();
    /// Announces the purchase of the photo at that position of the list. The caller grants it.
    static void UnlockPhoto(int position);
    /// The price of the next photo for a player who owns that many of those listed: free past the end of the prices.
    int GetPhotoPrice(int owned) const;
    /// What the next photo pays besides itself; none past the end of the list.
    const RewardItem* GetPhotoReward(int owned) const;
    /// Buys the photo at that position of the list with bitcoins: grants it, pays its coins and energy at once, and
    /// announces it. False, and nothing spent, when the balance falls short.
    bool BuyPhoto(int position, int owned);

    bool HasActiveReward() const { return !_rewardsToClaim.empty(); }
    /// The unclaimed results, oldest first.
    const std::vector<HistoryRecord>& RewardsToClaim() const { return _rewardsToClaim; }
    /// Confirms the last result with the server. The caller pays after true, and may try again after false.
    Task<bool> ClaimReward();
    /// Confirms the last result and, once the server has, pays its place's coins, energy and photos at once, whatever
    /// becomes of the window that asked. The reward paid; none when the server did not confirm. The prize is noted and
    /// saved before the claim goes out, so that a claim whose answer never comes is paid, once, when the history
    /// shows it received.
    Task<std::optional<RewardItem>> ClaimAndPayReward();

    Task<> UpdateTournamentTable();
    const LeaderboardTable& Table() const { return _table; }

    // For the debug panel.
    void CleanTournament();
    void AddTournament();
    /// Enters a new, made-up player into the hack attack.
    static void TestUser();

private:
    void Update();
    void Initialize();
    void Join();
    /// The chest's coins, energy and bitcoins; nothing without its configuration.
    static HackAttackChestOpenedSignal CalculateChestRewards();
    void GrantPaidChest();
    void OnJoinHackAttack(const StringDTO& reply);
    Task<> GetResult();
    void OnClaimed();
    /// Notes the prize under the claim, saves it, and sends the claim. True once the server has granted it, in this
    /// claim or an earlier one whose answer was lost; the prize is then still noted under the claim.
    Task<bool> SendClaim(std::string resultId, std::string claim, RewardItem reward);
    /// The prizes of claims that went out unanswered: paid if the history shows them received, dropped if not.
    void SettlePendingClaims(const HistoryDTO& results);
    /// The entry that is running, or else the last.
    std::optional<ServerTournamentInfo> ScheduleEntry() const;
    void ListPhotos(const std::vector<HackAttackConfig::Photo>& photos);

    GameManagerReference<NakamaServer> _server;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<TutorialProgress> _tutorial;
    GameManagerReference<SpinProgress> _slotEvents;
    GameManagerReference<PhotoProgress> _photos;
    GameManagerReference<PhotoGrants> _photoGrants;
    GameManagerReference<PayerProgress> _metaProgress;
    GameManagerReference<TournamentManager> _tournaments;

    HackAttackConfig _config;
    int _spinsToUnlock = DefaultSpinsToUnlock;
    ServerClock _clock;
    BitcoinMirror _bitcoins{*this};
    DateTime _protectionEnd;
    std::string _tournamentId;
    std::optional<HackAttackTarget> _target;
    std::vector<int> _currentPhotoIds;
    std::vector<HistoryRecord> _rewardsToClaim;
    /// Claims sent and not yet answered, which a reading of the history must leave alone.
    std::set<std::string> _claimsInFlight;
    LeaderboardTable _table;
    bool _init = false;
    bool _joined = false;
    bool _checkResults = false;
    bool _ended = false;
};

}  // namespace hollyfen
