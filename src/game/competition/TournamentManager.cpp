/*
 * Follows the server's schedule and decides in every frame which tournament is current for the
 * player. `Run` first completes `Init`, which reads the joined tournament, the waiting results,
 * the schedule and the time; the frame check starts only after that, as it reads the schedule
 * without testing that it is there. Earned points go into the wallet and then to the server,
 * either as a score for the joined boards or with a request to join.
 */
#include "game/competition/TournamentManager.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Strings.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/competition/TournamentResults.h"
#include "game/competition/quest/TournamentQuest.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/format/DateTimeUtils.h"
#include "game/server/ServerCommunicationExtensions.h"

// Joining, scores, results and rewards are in TournamentScoring.cpp.

namespace hollyfen {
namespace {

using ServerCommunicationExtensions::Send;
using ServerCommunicationExtensions::WaitForRequestSuccess;

constexpr Seconds RefreshInterval = 1min;
constexpr int FirstSeasonedLocation = 2;

const ClassEntry savedClasses[] = {SavedClass<PlayerGroup>("PlayerGroup")};

}  // namespace

TournamentManager::TournamentManager(std::optional<TournamentConfig> config) : _config(std::move(config)) {
    Run();
}

Task<> TournamentManager::Run() {
    // The start-up makes some of the managers that we need after this one.
    co_await NextFrame();
    co_await Init();
    // Decided once before `_settled` is set, so that whoever waits for it never sees the
    // tournament still undecided.
    CheckEventActive();
    _settled = true;
    CallEveryFrame(*this, [this] { CheckEventActive(); });
    CheckTable();
}

Task<> TournamentManager::Init() {
    co_await WaitUntil([this] { return _server && _server->IsConnected() && _slotEvents && _slotEvents->IsInit(); });
    Log::Info("[TournamentManager][Init]_init = true");
    // Started here and awaited at the end, so the request runs beside the reads below, yet the
    // clock has had its answer before any dates are compared.
    const Task<> timeSet = SetTime();
    Signals::Subscribe<AddTournamentItemsSignal>(*this, &TournamentManager::OnAddTournamentItems);
    co_await CheckActiveTournaments();
    _lastSavedGroup = _dataStorage->TryGetData<PlayerGroup>(PlayerGroupKey).value_or(PlayerGroup{});
    _currentScore = WalletPoints();

    // Until a waiting result is known, the points that earned it would enter the next tournament.
    const Task<> firstPoll = GetTournamentResult();
    CallRepeatedly(*this, RefreshInterval, RefreshInterval, [this] { GetTournamentResult(); });
    co_await GetWeekTournamentType();
    co_await timeSet;
    co_await firstPoll;
}

Task<> TournamentManager::SetTime() {
    const auto reply = co_await Send<StringDTO>(Request{ServerCommand::Time});
    if (reply.result) {
        // A time that cannot be parsed is logged and leaves the clock as it was, without ending
        // the start-up.
        LogFailure([&] { _clock.Synchronise(ToDateTimeExact(reply.result->value)); });
    }
}

Task<> TournamentManager::CheckActiveTournaments() {
    if (const auto joined = co_await _server->ReadDataAsync<ListingDTO>(ServerObjects::JoinFinish)) {
        const HistoryDTO results = (co_await GetHistory()).value_or(HistoryDTO{});
        if (const auto running = FindRunningTournament(*joined, results)) {
            _currentTournamentId = running->id;
            _currentTournamentType = running->type;
        }
    }
    _idStorageRead = true;
}

Task<> TournamentManager::GetWeekTournamentType() {
    // Gathered aside and moved in whole, because the frame check goes on during the waits below
    // and must not see half a schedule.
    std::vector<ServerTournamentInfo> schedule;
    // Both requests are sent while this list is built, and only their answers are awaited in turn.
    for (const auto& reply :
         {FetchList(ServerCommand::GetEventsList), FetchList(ServerCommand::GetEventsWeekdayList)}) {
        for (const TournamentDTO& dto : (co_await reply).list) {
            if (const auto entry = ServerTournamentInfo::FromDTO(dto)) {
                schedule.push_back(*entry);
            }
        }
    }
    _tournamentsOnServer = std::move(schedule);
}

Task<NewTournamentsDTO> TournamentManager::FetchList(const char* command) {
    co_return co_await WaitForRequestSuccess<NewTournamentsDTO>(Request{command}, RepeatInterval);
}

Task<> TournamentManager::CheckTable() {
    while (true) {
        co_await Delay(RefreshInterval);
        // A joined player's schedule is left as it is; the others get a fresh one each minute.
        if (!HaveTournamentId()) {
            co_await GetWeekTournamentType();
        }
    }
}

void TournamentManager::CheckEventActive() {
    const DateTime now = CurrentServerTime();
    // The first entry that fits wins, so the events list goes before the weekday list.
    for (const ServerTournamentInfo& entry : *_tournamentsOnServer) {
        const TournamentItem* row = GetTournamentConfig(entry.type);
        if (row != nullptr && entry.WithinTimeFrame(now) && IsEligible(row->spinsToUnlock) &&
            _tutorial->TutorialCompleted() && !HasActiveReward()) {
            Enter(*row);
            return;
        }
    }
    // `_currentVariant` is kept, so the windows can still describe the tournament that was last
    // current.
    _currentTournament = Tournament::None;
}

// Runs in every frame while a tournament is current, so both joins are guarded against being sent
// again while one is still running.
void TournamentManager::Enter(const TournamentItem& row) {
    if (_quest) {
        _quest->StartQuest(row.type);
    }
    const TournamentItem* finale = GetTournamentConfig(row.finaleId);
    // With a cutoff of 500, a joined player at 499 stays in the qualification and one at 500 moves
    // to the finale. A score alone is not enough without a joined qualification.
    const bool inFinale = HaveTournamentId() && finale != nullptr && _currentScore >= row.cutoff;
    _currentVariant = inFinale ? finale : &row;
    _currentTournament = _currentVariant->type;

    if (inFinale && !HaveFinalId() && !_finaleJoin.IsRunning()) {
        _finaleJoin = RequestJoinFinal();
    } else if (!HaveTournamentId() && !_tournamentJoin.IsRunning() && WalletPoints() > 0) {
        _tournamentJoin = RequestJoinTournament(WalletPoints());
    }
}

bool TournamentManager::IsEligible(int spinsToUnlock) const {
    // Any one of the three is enough: a payer enters without a single spin. `_config` needs no
    // test here, as the caller has already found a row in it.
    return _slotEvents->TotalSpins() >= spinsToUnlock || _metaProgress->IsPayer() ||
           _locations->GetTotalProgressForLocation(0) >= _config->minimumProgress;
}

PlayerGroup TournamentManager::GetPlayerGroup() const {
    // Paying outranks progress. Among the others, location index 1 still gives `NonPurchasing`,
    // and index 2 gives `NonPurchasingWithLocation`.
    if (_metaProgress->IsPayer()) {
        return PlayerGroup::Purchasing;
    }
    return _locations->CurrentLocationIndex() >= FirstSeasonedLocation ? PlayerGroup::NonPurchasingWithLocation
                                                                       : PlayerGroup::NonPurchasing;
}

int TournamentManager::WalletPoints() const {
    return _wallet->GetCurrency(TavelCurrencyType::TournamentPoints).ToInt32();
}

void TournamentManager::OnAddTournamentItems(const AddTournamentItemsSignal& signal) {
    // Points gained while no tournament is current are dropped, and do not wait in the wallet for
    // the next one.
    if (_currentTournament == Tournament::None) {
        return;
    }
    _wallet->Increase(TavelCurrencyType::TournamentPoints, signal.amount);
    Signals::Fire(TournamentGainedSignal{EnumName(_currentTournament), signal.amount});

    if (HaveTournamentId()) {
        ApplyScore(signal.amount, _currentTournamentId);
        // The finale does not replace the qualification: the same points count on both boards.
        if (HaveFinalId()) {
            ApplyScore(signal.amount, _currentFinaleId);
        }
    } else if (_tournamentJoin.IsRunning()) {
        // The join under way already carries a fixed amount. If it was sent with 10 and 5 more
        // come in, the 5 are noted here apart.
        _pointsSinceJoinSent += signal.amount;
    } else {
        _tournamentJoin = RequestJoinTournament(signal.amount);
    }
}

}  // namespace hollyfen
