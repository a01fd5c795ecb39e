// The options that talk to the game server: its two event schedules, the tournaments, test players and a ping.

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "core/wire/ServerNames.h"
#include "core/wire/TournamentRecords.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/debug/DebugOptions.h"
#include "game/framework/DataStorage.h"
#include "game/framework/ManagersHolder.h"
#include "game/server/ApplicationUpdatesManager.h"
#include "game/server/Balancer.h"
#include "game/server/NakamaServer.h"
#include "game/server/RPCAsyncRequest.h"
#include "game/server/ServerCommunication.h"
#include "game/server/ServerConnector.h"
#include "game/server/TestPlayer.h"

namespace hollyfen {
namespace {

// The pause between two attempts, shared by FetchSchedule and Ping.
constexpr Seconds RetryAfter = 5s;
constexpr int TestScoreRange = 1000;
/// The game's name as the balancer knows it.
constexpr const char* GameId = "Hollyfen";

// Returns null, after a warning under the action's name, when either the server manager or its
// communication is missing, so a caller has to test the result before using it.
ServerCommunication* Commands(std::string_view action) {
    auto* server = ManagersHolder::TryGetManager<NakamaServer>();
    if (server == nullptr || server->Communication() == nullptr) {
        Log::Warning("{}: not available", action);
        return nullptr;
    }
    return server->Communication();
}

// There is no second attempt: without a communication the command is dropped after the warning,
// and the reply is not looked at here. FetchSchedule is the one that keeps asking.
void SendOnce(std::string_view action, const char* command, const auto& body) {
    if (auto* commands = Commands(action)) {
        commands->SendRequest(command, body);
    }
}

}  // namespace

// The names are what Run looks an action up by and what the panel prints on its buttons, so a
// rename changes both. The lambdas keep a plain pointer to this object, which holds because the
// class can't be copied; the static actions need no object and are passed as they are.
void DebugOptions::AddServerActions() {
    const std::vector<Action> server = {
        {"Debug/Server", "GetTournamentList", [this] { GetTournamentList(); }},
        {"Debug/Server", "GetEventsList", [this] { GetEventsList(); }},
        {"Debug/Server", "SendTournamentList", [this] { SendTournamentList(); }},
        {"Debug/Server", "SendEventtList", [this] { SendEventtList(); }},
        {"Debug/Server", "ClearTournamentList", &ClearTournamentList},
        {"Debug/Server", "ClearEventsList", &ClearEventsList},
        {"Debug/Server", "AddTestUser", [this] { AddTestUser(); }},
        {"Debug/Server", "AddHackAttackTestUser", [this] { AddHackAttackTestUser(); }},
        {"Debug/Server", "GetRewardsForTournament", &GetRewardsForTournament},
        {"Debug/Server", "RemoveTournament", &RemoveTournament},
        {"Debug/Server", "AddTournament", &AddTournament},
        {"Debug/Server", "CleanCollection", &CleanCollection},
        {"Debug/Server", "Test", [this] { Test(); }},
    };
    _actions.insert(_actions.end(), server.begin(), server.end());
}

// The names shift by one on the wire: the tournament list here is the server's events list, and
// the events list here is its weekday list. The clear and send actions below follow the same
// pairing. Each press starts a loop of its own, and the button doesn't wait for it.
void DebugOptions::GetTournamentList() {
    FetchSchedule(ServerCommand::GetEventsList);
}

void DebugOptions::GetEventsList() {
    FetchSchedule(ServerCommand::GetEventsWeekdayList);
}

// The command is taken by value so that the coroutine owns it across its suspensions; a reference
// to a caller's temporary would dangle by the second attempt.
Task<> DebugOptions::FetchSchedule(std::string command) {
    // Asked again until the server answers, however long that takes.
    while (true) {
        // Looked up again on each pass, because the game may restart during the wait and a pointer
        // kept from an earlier pass would then be stale.
        auto* server = ManagersHolder::TryGetManager<NakamaServer>();
        if (server != nullptr && server->Communication() != nullptr && server->IsConnected()) {
            const auto reply = co_await server->Communication()->SendRequestAsync<NewTournamentsDTO>(command);
            if (reply.isSuccess) {
                // A successful reply without a body counts as an empty list: nothing is logged and
                // the loop still ends. The loop's reference to the list member keeps the whole
                // temporary from value_or alive until the last entry.
                for (const TournamentDTO& entry : reply.result.value_or(NewTournamentsDTO{}).list) {
                    Log::Info("[DebugOptions][GetTournamentList] id: {}; Start at: {}; End at: {}", entry.id,
                              entry.start_at, entry.end_at);
                }
                co_return;
            }
        }
        // Reached both without a connection and after a failed request. Without this wait the
        // unconnected case would spin with no suspension at all and block its thread.
        co_await Delay(RetryAfter);
    }
}

void DebugOptions::ClearTournamentList() {
    SendOnce("ClearTournamentList", DebugCommand::ClearEventsList, NullDTO{});
}

void DebugOptions::ClearEventsList() {
    SendOnce("ClearEventsList", DebugCommand::ClearWeekdayEventsList, NullDTO{});
}

// The entry is built from the panel's values at the moment of the press, so they have to be set
// first. The tournament goes out as its number, and a start or end that was never set goes out as
// empty text.
void DebugOptions::SendTournamentList() const {
    SendOnce("SendTournamentList", DebugCommand::AddEventToList,
             TournamentDTO{static_cast<int>(tournament), startAt.value_or(""), endAt.value_or("")});
}

void DebugOptions::SendEventtList() const {
    SendOnce("SendEventtList", DebugCommand::AddWeekdayEventToList,
             TournamentDTO{static_cast<int>(tournament), startAt.value_or(""), endAt.value_or("")});
}

// This and AddTournament go to the hack attack's manager, while GetRewardsForTournament goes to
// TournamentManager.
void DebugOptions::RemoveTournament() {
    if (auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>()) {
        hackAttack->CleanTournament();
    } else {
        Log::Warning("RemoveTournament: not available");
    }
}

void DebugOptions::AddTournament() {
    if (auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>()) {
        hackAttack->AddTournament();
    } else {
        Log::Warning("AddTournament: not available");
    }
}

void DebugOptions::GetRewardsForTournament() {
    if (auto* tournaments = ManagersHolder::TryGetManager<TournamentManager>()) {
        tournaments->ForceEndTournament();
    } else {
        Log::Warning("GetRewardsForTournament: not available");
    }
}

void DebugOptions::CleanCollection() {
    auto* server = ManagersHolder::TryGetManager<NakamaServer>();
    auto* storage = ManagersHolder::TryGetManager<DataStorage>();
    // Both managers are required before anything is changed, so a missing one can't leave the
    // server's records removed and the local ids still in place, or the reverse.
    if (server == nullptr || storage == nullptr) {
        Log::Warning("CleanCollection: not available");
        return;
    }
    server->RemoveFromCollection(ServerObjects::History);
    server->RemoveFromCollection(ServerObjects::JoinFinish);
    // The type is spelled out because a bare {} gives the template nothing to deduce it from.
    storage->PutData<std::string>("LastTournamentId", {});
    storage->PutData<std::string>("LastFinaleId", {});
}

void DebugOptions::AddTestUser() const {
    // The connection lives in the task until its one command has gone and been answered.
    SendAsTestPlayer(DevelopmentServer(), ServerCommand::JoinTournament,
                     ScoreDTO{.score = std::to_string(Random::Range(0, TestScoreRange)),
                              .version = ApplicationUpdatesManager::Version(),
                              .os = std::string(ApplicationUpdatesManager::Os),
                              .cohort = std::to_string(testUserGroup)});
}

void DebugOptions::AddHackAttackTestUser() {
    JoinHackAttackAsTestPlayer();
}

Task<> DebugOptions::JoinHackAttackAsTestPlayer() {
    const auto reply = co_await Balancer::GetServerURL(GameId, true, false);
    // No reply and a reply without an address both end the attempt quietly; another press is
    // needed to try again.
    if (!reply || reply->server.url.empty()) {
        co_return;
    }
    // Only the scheme comes from the development server; the host and port are the ones that the
    // balancer gave.
    const ServerAddress development = DevelopmentServer();
    co_await SendAsTestPlayer(ServerAddress{development.scheme, reply->server.url, reply->server.port},
                              DebugCommand::JoinHackAttack, NullDTO{});
}

void DebugOptions::Test() {
    Ping();
}

Task<> DebugOptions::Ping() {
    // Pings every five seconds until one is answered. It runs on the main thread, as every remote call does.
    while (true) {
        // Each attempt needs a fresh completion, since the previous one already holds its answer.
        // The callbacks capture it by value and complete the same result that the loop awaits
        // below.
        const Completion<bool> answered;
        RPCAsyncRequest<NullDTO>(
            *this, ServerCommand::Ping, NullDTO{}, OneShotTimeout,
            [answered](const NullDTO&) { answered.Complete(true); },
            [answered](const RPCFailure&) { answered.Complete(false); });
        if (co_await answered.GetTask()) {
            co_return;
        }
        co_await Delay(RetryAfter);
    }
}

}  // namespace hollyfen
