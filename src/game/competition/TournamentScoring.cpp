/*
 * Carries a player's points to the tournament boards and pays out finished results. Joining sets
 * the current id, and ApplyScore gathers points per id in _pendingPoints and sends them one write
 * at a time. GetTournamentResult reads the history, settles claims left open earlier and fills
 * _rewardsToClaim. ClaimReward takes the last of these, notes its prize with OwedRewards, saves,
 * and asks the server to confirm. Both paths close a successful claim through Conclude, which also
 * resets the tournament state.
 */
#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/text/Strings.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/TournamentUtils.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/TournamentResults.h"
#include "game/competition/quest/TournamentQuest.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/server/ApplicationUpdatesManager.h"
#include "game/server/ServerCommunicationExtensions.h"
#include "game/server/saves/ISaveSystem.h"

namespace hollyfen {
namespace {

using ServerCommunicationExtensions::Send;
using ServerCommunicationExtensions::WaitForRequestSuccess;

constexpr const char* LastFinaleIdKey = "LastFinaleId";
/// What a tournament's claim of its result is noted under: this and the result's id.
constexpr std::string_view ClaimPrefix = "tournament/";
constexpr int SpinsToPollResults = 50;

std::string ClaimOf(const std::string& resultId) {
    return std::string(ClaimPrefix) + resultId;
}

std::string CohortOf(PlayerGroup group) {
    return std::to_string(static_cast<int>(group));
}

}  // namespace

Task<> TournamentManager::RequestJoinTournament(int amount) {
    // Kept before the wait, so that the type and the signal belong to the tournament the request
    // was made for, even if _currentTournament changes meanwhile.
    const Tournament kind = _currentTournament;
    _lastSavedGroup = GetPlayerGroup();
    _dataStorage->PutData(PlayerGroupKey, _lastSavedGroup);
    const ScoreDTO entry{std::to_string(amount), ApplicationUpdatesManager::Version(),
                         std::string(ApplicationUpdatesManager::Os), CohortOf(_lastSavedGroup)};
    _currentTournamentId =
        (co_await WaitForRequestSuccess<StringDTO>(Request{ServerCommand::JoinTournament, entry}, RepeatInterval))
            .value;
    _currentTournamentType = kind;
    _currentScore = amount;
    // These points need the board's id, which is known only now. With an entry of 40 and 15 points
    // held back, _currentScore is 40 and a write of 15 follows.
    ApplyScore(std::exchange(_pointsSinceJoinSent, 0), _currentTournamentId);
    Signals::Fire(TournamentQualifiedSignal{EnumName(kind)});
    Signals::Fire<StopAutoSpinSignal>();
}

Task<> TournamentManager::RequestJoinFinal() {
    const IdVersionDTO entry{_currentTournamentId, ApplicationUpdatesManager::Version(),
                             std::string(ApplicationUpdatesManager::Os), CohortOf(_lastSavedGroup)};
    _currentFinaleId =
        (co_await WaitForRequestSuccess<StringDTO>(Request{ServerCommand::JoinTournamentFinal, entry}, RepeatInterval))
            .value;
    _dataStorage->PutData(LastFinaleIdKey, _currentFinaleId);
}

/// One write to a board is under way at a time, so its totals come back in order.
Task<> TournamentManager::ApplyScore(int amount, std::string tournamentId) {
    auto pending = _pendingPoints.try_emplace(tournamentId).first;
    // Added before the check of writing, so a call that returns early leaves its points to the
    // loop already running. If 3 arrive while 5 are being sent, amount is 8, then 8 - 5 = 3, and
    // the loop sends those 3 next.
    pending->second.amount += amount;
    if (std::exchange(pending->second.writing, true)) {
        co_return;
    }
    while (const int sent = pending->second.amount) {
        const bool settled = co_await WriteRecord(sent, tournamentId);
        // Looked up again because DropId may have erased the entry during the wait; the points of
        // a dropped id are given up.
        pending = _pendingPoints.find(tournamentId);
        if (pending == _pendingPoints.end()) {
            co_return;
        }
        if (!settled) {
            // The unsettled points stay in amount, and the next ApplyScore for this id sends them
            // with its own.
            break;
        }
        pending->second.amount -= sent;
    }
    pending->second.writing = false;
}

/// False when the server has certainly not counted the points.
Task<bool> TournamentManager::WriteRecord(int amount, std::string tournamentId) {
    try {
        const auto record = co_await _server->Communication()->ApplyTournamentPoints(tournamentId, amount);
        // A late answer must not bring back a score for an id that DropId has removed, such as
        // after ResetTournament set the score to 0.
        if (record && _pendingPoints.contains(tournamentId)) {
            _currentScore = ParseInt(record->score);
        }
        co_return record.has_value();
    } catch (const Error& error) {
        Log::Warning("Add points error : {}", error.what());
        const bool unreachable = dynamic_cast<const ConnectionError*>(&error) != nullptr;
        // Only a connection failure that is no UnansweredError leaves the points to be sent again.
        // After an unanswered request the server may have counted them, and a second write could
        // count them twice.
        co_return !unreachable || dynamic_cast<const UnansweredError*>(&error) != nullptr;
    }
}

// Empties the caller's id and erases its points in one step. The missing entry is what tells a
// waiting ApplyScore to stop and WriteRecord to ignore the score.
void TournamentManager::DropId(std::string& id) {
    _pendingPoints.erase(std::exchange(id, {}));
}

Task<> TournamentManager::GetTournamentResult() {
    if (!_config || !IsEligible(SpinsToPollResults)) {
        co_return;
    }
    Log::Info("Start getting tournament result");
    const std::optional<HistoryDTO> results = co_await GetHistory();
    if (results) {
        // Comes before _rewardsToClaim is filled, since settling a received claim runs
        // ResetTournament, which clears that list.
        SettlePendingClaims(*results);
    }
    auto waiting = results ? FilterRewards(*results, *_config) : std::nullopt;
    if (!waiting) {
        co_return;
    }
    // The history may have been read before a claim was concluded, so the ids in _claimedIds are
    // taken out.
    std::erase_if(*waiting, [this](const HistoryRecord& record) { return _claimedIds.contains(record.id); });
    _rewardsToClaim = std::move(*waiting);
    for (const HistoryRecord& record : _rewardsToClaim) {
        Log::Info("{}", record.id);
    }
    if (HasResultFor(*results, _currentTournamentId)) {
        DropId(_currentTournamentId);
    }
    if (HasActiveReward()) {
        Signals::Fire(TournamentResultSignal{EnumName(_currentTournament)});
    }
}

Task<TournamentManager::ClaimResult> TournamentManager::ClaimReward(bool payPlace) {
    if (!HasActiveReward()) {
        co_return ClaimResult{};
    }
    // A copy, because ResetTournament clears the list and GetTournamentResult may replace it
    // during the waits below.
    const HistoryRecord result = _rewardsToClaim.back();
    const std::string claim = ClaimOf(result.id);
    // A second call for the same result while the first still waits gets an empty result and sends
    // nothing. Every later return goes through landed, which lifts this mark.
    if (!_claimsInFlight.insert(claim).second) {
        co_return ClaimResult{};
    }
    const auto landed = [this, &claim](ClaimResult answer) {
        _claimsInFlight.erase(claim);
        return answer;
    };
    if (!OwedRewards::ClaimedRewards(claim).empty()) {
        // An earlier claim of it went out unanswered: the history says whether it went through.
        const std::optional<bool> received = co_await IsRewardReceived(result.id);
        if (!received) {
            co_return landed({});
        }
        if (*received) {
            // PayoutOf is evaluated as an argument, so it reads the noted debts before Conclude
            // reports the claim as granted.
            co_return landed(Conclude(result, claim, PayoutOf(result, claim)));
        }
        OwedRewards::Refused(claim);
    }
    Payout payout = NotePlace(result, payPlace, claim);
    // The prize is on disk before the server can commit the claim.
    if (!SaveBeforeConfirming()) {
        OwedRewards::Refused(claim);
        co_return landed({});
    }
    if ((co_await Send(Request{ServerCommand::ConfirmTournamentReward, IdDTO{result.id}})).isSuccess) {
        co_return landed(Conclude(result, claim, std::move(payout)));
    }
    // The answer may be lost, or a refusal of a claim that went through before: the history tells.
    const std::optional<bool> received = co_await IsRewardReceived(result.id);
    if (received == true) {
        co_return landed(Conclude(result, claim, std::move(payout)));
    }
    // Here received can only be false. If the history could not be read, the claim is not refused,
    // so a later ClaimReward or SettlePendingClaims can decide it from the history.
    if (received) {
        OwedRewards::Refused(claim);
    }
    co_return landed({});
}

TournamentManager::ClaimResult TournamentManager::Conclude(const HistoryRecord& result, const std::string& claim,
                                                           Payout payout) {
    OwedRewards::Granted(claim);
    _claimedIds.insert(result.id);
    ClaimResult concluded = ResetTournament(result.Kind());
    if (_quest) {
        if (!concluded.gifts.empty()) {
            payout.gifts = _quest->ApplyRewardResult(concluded.gifts);
            payout.giftIndex = _quest->GetCurrentGiftIndex() - 1;
            payout.questData = _quest->GetQuestData();
        }
        _quest->ResetQuest();
    }
    Signals::Fire(SaveGameSignal{});
    concluded.payout = std::move(payout);
    return concluded;
}

void TournamentManager::SettlePendingClaims(const HistoryDTO& results) {
    for (const std::string& claim : OwedRewards::PendingClaims()) {
        if (!claim.starts_with(ClaimPrefix) || _claimsInFlight.contains(claim)) {
            continue;
        }
        const std::string id = claim.substr(ClaimPrefix.size());
        const auto record = std::ranges::find(results.history, id, &HistoryRecord::id);
        // An id missing from the history counts as not received too, so past this check record
        // points at an entry.
        if (!IsRewardReceived(results, id)) {
            Log::Info("[TournamentManager] The claim of {} did not reach the server: it waits to be made again", id);
            OwedRewards::Refused(claim);
            continue;
        }
        Log::Info("[TournamentManager] The claim of {} went through unanswered: its prize is paid now", id);
        // Read before Conclude reports the claim as granted. What Conclude returns is not used
        // here, so the debts are paid directly below.
        const std::vector<std::pair<OwedRewards::Debt, OwedReward>> owed = OwedRewards::ClaimedRewards(claim);
        Conclude(*record, claim, {});
        for (const auto& [debt, reward] : owed) {
            LogFailure([debt] { OwedRewards::Pay(debt); });
        }
    }
}

// Sorts the claim's noted debts into the payout by kind. The payout stays empty when nothing is
// noted for the claim or the configuration has no row for the result's kind.
TournamentManager::Payout TournamentManager::PayoutOf(const HistoryRecord& result, const std::string& claim) const {
    Payout payout;
    const auto owed = OwedRewards::ClaimedRewards(claim);
    const TournamentItem* row = GetTournamentConfig(result.Kind());
    if (owed.empty() || row == nullptr) {
        return payout;
    }
    payout.place = row->RewardOf(result.place);
    for (const auto& [debt, reward] : owed) {
        if (reward.kind == OwedReward::ChestKind) {
            payout.chest = debt;
        } else if (reward.kind == OwedReward::PhotoKind) {
            payout.photos.push_back(debt);
        } else if (reward.id == static_cast<int>(TavelCurrencyType::Money)) {
            payout.money = debt;
        } else {
            payout.energy = debt;
        }
    }
    return payout;
}

void TournamentManager::ClaimPhotoReward(const RewardItem& place, const std::string& claim) const {
    // Notes up to photoCount photos that are still locked, in list order. With a photoCount of 2,
    // ids 4, 7 and 9, and 4 unlocked, 7 and 9 are noted. Without _photos, each id counts as
    // locked.
    int granted = 0;
    for (const int photo : place.photoId) {
        if (granted < place.photoCount && !(_photos && _photos->IsPhotoUnlocked(photo))) {
            std::ignore = OwedRewards::NoteClaimed(OwedReward::Photo(photo), claim);
            ++granted;
        }
    }
}

TournamentManager::Payout TournamentManager::NotePlace(const HistoryRecord& result, bool payPlace,
                                                       const std::string& claim) const {
    const TournamentItem* row = GetTournamentConfig(result.Kind());
    if (payPlace && row != nullptr) {
        const RewardItem& place = row->RewardOf(result.place);
        std::ignore =
            OwedRewards::NoteClaimed(OwedReward::Currency(TavelCurrencyType::Money, place.moneyAmount), claim);
        std::ignore =
            OwedRewards::NoteClaimed(OwedReward::Currency(TavelCurrencyType::Energy, place.energyAmount), claim);
        ClaimPhotoReward(place, claim);
        if (place.chestId > 0 && _collection && _collection->AnySetUnlocked()) {
            std::ignore = OwedRewards::NoteClaimed(OwedReward::Chest(place.chestId), claim);
        }
    }
    return PayoutOf(result, claim);
}

TournamentManager::ClaimResult TournamentManager::ResetTournament(Tournament claimed) {
    // Of the two ids, only the finale's is dropped here; the qualification's goes in
    // GetTournamentResult, once the history holds its result.
    _rewardsToClaim.clear();
    _finaleJoin.Cancel();
    DropId(_currentFinaleId);
    _currentScore = 0;

    // Needs _config, which GetTournamentResult checks before it settles claims or fills
    // _rewardsToClaim. A claimed finale is traced back to the row whose finaleId it is, so the
    // quest starts with the qualification's kind; a kind that is no row's finale stands for
    // itself.
    const auto qualification = std::ranges::find(_config->items, claimed, &TournamentItem::finaleId);
    ClaimResult claim{.success = true, .kind = qualification == _config->items.end() ? claimed : qualification->type};
    if (_quest) {
        _quest->StartQuest(claim.kind);
        claim.gifts = _quest->UpdateGiftsStatus();
    }
    _wallet->SetCurrency(TavelCurrencyType::TournamentPoints, 0);
    GetWeekTournamentType();
    return claim;
}

// Reads the same last record that ClaimReward takes, as do GetLastRank and GetLastRankScore, so
// the three describe the reward that is next to be claimed.
Tournament TournamentManager::GetLastTournamentType() const {
    return HasActiveReward() ? _rewardsToClaim.back().Kind() : Tournament::None;
}

int TournamentManager::GetLastRank() const {
    return HasActiveReward() ? _rewardsToClaim.back().place : 0;
}

int TournamentManager::GetLastRankScore() const {
    return HasActiveReward() ? _rewardsToClaim.back().score : 0;
}

const TournamentItem* TournamentManager::GetTournamentConfig(Tournament type) const {
    return _config ? _config->Find(type) : nullptr;
}

// A missing server list stays distinct from a list without this type: the first gives nothing, the
// second an empty vector.
std::optional<std::vector<ServerTournamentInfo>> TournamentManager::GetTournaments(Tournament type) const {
    auto entries = _tournamentsOnServer;
    if (entries) {
        std::erase_if(*entries, [type](const ServerTournamentInfo& entry) { return entry.type != type; });
    }
    return entries;
}

std::optional<DateTime> TournamentManager::ScheduledRunEnd(Tournament type, DateTime now) const {
    for (const ServerTournamentInfo& run : GetTournaments(type).value_or(std::vector<ServerTournamentInfo>{})) {
        if (run.WithinTimeFrame(now)) {
            return run.end;
        }
    }
    return std::nullopt;
}

TimeSpan TournamentManager::GetTimeRemaining() const {
    const auto entries = _currentVariant != nullptr ? GetTournaments(_currentVariant->type) : std::nullopt;
    if (!entries || entries->empty()) {
        return {};
    }
    // The latest end counts, even that of a run not yet begun: with ends at 10:00 and 18:00 and
    // the time at 9:00, 9 hours remain.
    return std::ranges::max(*entries, {}, &ServerTournamentInfo::end).end - CurrentServerTime();
}

Task<> TournamentManager::UpdateTournamentTable(std::string id) {
    Log::Warning("Current qualification: {}", _currentTournamentId);
    Log::Warning("Current finale: {}", _currentFinaleId);
    if (id.empty()) {
        id = HaveFinalId() ? _currentFinaleId : _currentTournamentId;
    }
    co_await _table.Update(std::move(id));
}

std::string TournamentManager::ParseSpriteName(const std::string& metadata) {
    return TournamentUtils::ParseSpriteName(metadata);
}

// Sends the requests but leaves the local ids, points and rewards as they are.
void TournamentManager::ForceEndTournament() {
    if (!_server) {
        return;
    }
    _server->Communication()->SendRequest(DebugCommand::ForceTournamentDelete, IdDTO{_currentTournamentId});
    if (HaveFinalId()) {
        _server->Communication()->SendRequest(DebugCommand::ForceTournamentDelete, IdDTO{_currentFinaleId});
    }
}

}  // namespace hollyfen
