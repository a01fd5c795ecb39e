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
#include "game/server/ServerCommunicationExtensions.h"
#include "game/startup/ApplicationUpdatesManager.h"

namespace hollyfen {
namespace {

using ServerCommunicationExtensions::Send;
using ServerCommunicationExtensions::WaitForRequestSuccess;

constexpr const char* LastFinaleIdKey = "LastFinaleId";
constexpr int SpinsToPollResults = 50;

std::string CohortOf(PlayerGroup group) {
    return std::to_string(static_cast<int>(group));
}

}  // namespace

Task<> TournamentManager::RequestJoinTournament(int amount) {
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
    pending->second.amount += amount;
    if (std::exchange(pending->second.writing, true)) {
        co_return;
    }
    while (const int sent = pending->second.amount) {
        const bool settled = co_await WriteRecord(sent, tournamentId);
        pending = _pendingPoints.find(tournamentId);
        if (pending == _pendingPoints.end()) {
            co_return;
        }
        if (!settled) {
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
        if (record && _pendingPoints.contains(tournamentId)) {
            _currentScore = ParseInt(record->score);
        }
        co_return record.has_value();
    } catch (const Error& error) {
        Log::Warning("Add points error : {}", error.what());
        const bool unreachable = dynamic_cast<const ConnectionError*>(&error) != nullptr;
        co_return !unreachable || dynamic_cast<const UnansweredError*>(&error) != nullptr;
    }
}

void TournamentManager::DropId(std::string& id) {
    _pendingPoints.erase(std::exchange(id, {}));
}

Task<> TournamentManager::GetTournamentResult() {
    if (!_config || !IsEligible(SpinsToPollResults)) {
        co_return;
    }
    Log::Info("Start getting tournament result");
    const std::optional<HistoryDTO> results = co_await GetHistory();
    auto waiting = results ? FilterRewards(*results, *_config) : std::nullopt;
    if (!waiting) {
        co_return;
    }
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
    const HistoryRecord result = _rewardsToClaim.back();
    if (!(co_await Send(Request{ServerCommand::ConfirmTournamentReward, IdDTO{result.id}})).isSuccess) {
        co_return ClaimResult{};
    }
    _claimedIds.insert(result.id);
    ClaimResult claim = ResetTournament(result.Kind());
    claim.payout = Settle(result, claim.gifts, payPlace);
    co_return claim;
}

TournamentManager::Payout TournamentManager::Settle(const HistoryRecord& result,
                                                    const std::vector<TournamentQuestGift>& gifts, bool payPlace) {
    Payout payout;
    const TournamentItem* row = GetTournamentConfig(result.Kind());
    if (payPlace && row != nullptr) {
        const RewardItem& place = row->RewardOf(result.place);
        payout.place = place;
        payout.money = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Money, place.moneyAmount));
        payout.energy = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Energy, place.energyAmount));
        payout.photos = ClaimPhotoReward(place);
        if (place.chestId > 0 && _collection && _collection->AnySetUnlocked()) {
            payout.chest = OwedRewards::Note(OwedReward::Chest(place.chestId));
        }
    }
    if (_quest) {
        if (!gifts.empty()) {
            payout.gifts = _quest->ApplyRewardResult(gifts);
            payout.giftIndex = _quest->GetCurrentGiftIndex() - 1;
            payout.questData = _quest->GetQuestData();
        }
        _quest->ResetQuest();
    }
    Signals::Fire(SaveGameSignal{});
    return payout;
}

std::vector<OwedRewards::Debt> TournamentManager::ClaimPhotoReward(const RewardItem& place) const {
    std::vector<OwedRewards::Debt> photos;
    int granted = 0;
    for (const int photo : place.photoId) {
        if (granted < place.photoCount && !(_photos && _photos->IsPhotoUnlocked(photo))) {
            photos.push_back(OwedRewards::Note(OwedReward::Photo(photo)));
            ++granted;
        }
    }
    return photos;
}

TournamentManager::ClaimResult TournamentManager::ResetTournament(Tournament claimed) {
    _rewardsToClaim.clear();
    _finaleJoin.Cancel();
    DropId(_currentFinaleId);
    _currentScore = 0;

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

std::optional<std::vector<ServerTournamentInfo>> TournamentManager::GetTournaments(Tournament type) const {
    auto entries = _tournamentsOnServer;
    if (entries) {
        std::erase_if(*entries, [type](const ServerTournamentInfo& entry) { return entry.type != type; });
    }
    return entries;
}

TimeSpan TournamentManager::GetTimeRemaining() const {
    const auto entries = _currentVariant != nullptr ? GetTournaments(_currentVariant->type) : std::nullopt;
    if (!entries || entries->empty()) {
        return {};
    }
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
