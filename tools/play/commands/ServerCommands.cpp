/*
 * Commands for the parts of the game that need a server: the account, the tournament, the hack
 * attack and the mail about robberies. Requests are asynchronous, so the commands start one and
 * let the session run until the answer or the awaited state is there. JoinPlayers speaks to the
 * server as other players, while the rest go through the game's own managers and signals.
 */
#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "core/wire/ServerNames.h"
#include "core/wire/TournamentRecords.h"
#include "game/collection/mail/MessageManager.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/Signals.h"
#include "game/server/ApplicationUpdatesManager.h"
#include "game/server/NakamaServer.h"
#include "game/server/ServerConnector.h"
#include "game/server/TestPlayer.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

constexpr int SmallestBet = 1;
constexpr int MostTargets = 100;

// Lets the session run until the task is done, and only then takes its result. The lambda may hold
// the task by reference because Until returns before this function does.
template <class T>
T Await(PlaySession& session, Task<T> task) {
    session.Until("the server's answer", [&task] { return task.IsDone(); });
    return task.Result();
}

ApiUser ReadAccount(PlaySession& session) {
    return Await(session, GetManager<NakamaServer>().GetAccountAsync()).value().user;
}

std::string GetAccount(PlaySession& session, PlayArguments& arguments) {
    const std::string field = arguments.Word();
    const ApiUser user = ReadAccount(session);
    if (field != "id" && field != "name" && field != "avatar") {
        throw Error("an account has an id, a name and an avatar");
    }
    return field == "id" ? user.id : field == "name" ? user.username : user.avatarUrl;
}

std::string GetServerCopy(PlaySession& session, PlayArguments& arguments) {
    // The argument is the account whose copy is asked for. Only whether something came back
    // counts; the content is dropped.
    const StorageKey copy{NakamaServer::BytesCollection, "SaveContainer"};
    return Await(session, GetManager<NakamaServer>().ReadDataAsync<StringDTO>(copy, arguments.Word())) ? "read"
                                                                                                       : "none";
}

void Score(PlaySession& session, PlayArguments& arguments) {
    const TournamentManager& tournaments = GetManager<TournamentManager>();
    // The points are sent only once a tournament is running, and the command ends only when the
    // player has a place in it, so later commands can rely on both.
    session.Until("a tournament", [&] { return tournaments.CurrentTournament() != Tournament::None; });
    Signals::Fire(AddTournamentItemsSignal{static_cast<int>(arguments.Number()), false});
    session.Until("a place in the tournament", [&] { return tournaments.HaveTournamentId(); });
}

/// Each on a device of its own, with 10 points more than the one before.
void JoinPlayers(PlaySession& session, PlayArguments& arguments) {
    constexpr int PointsApart = 10;
    const int count = static_cast<int>(arguments.Number());
    // Joins one player at a time and waits for the answer. With a count of 3 the scores are 10, 20
    // and 30; a refusal stops the loop, but those who joined before it stay.
    for (int player = 1; player <= count; ++player) {
        const ScoreDTO entry{.score = std::to_string(player * PointsApart),
                             .version = ApplicationUpdatesManager::Version(),
                             .os = std::string(ApplicationUpdatesManager::Os)};
        if (!Await(session, SendAsTestPlayer(DevelopmentServer(), ServerCommand::JoinTournament, entry))) {
            throw Error("the server let no other player join");
        }
    }
}

std::string GetScore(PlaySession& session, PlayArguments& arguments) {
    TournamentManager& tournaments = GetManager<TournamentManager>();
    // Refreshes the table first, so the score is not one from an earlier look. A table without
    // records counts as empty and gives "none", like an ID that is not in it.
    Await(session, tournaments.UpdateTournamentTable());
    const auto rows = tournaments.Table().records.value_or(ApiRecordList()).records;
    const auto row = std::ranges::find(rows, arguments.Word(), &ApiRecord::ownerId);
    return row == rows.end() ? "none" : row->score;
}

/// The server picks the victims, so a certain one has to be asked for until it comes up.
void Rob(PlaySession& session, PlayArguments& arguments) {
    HackAttackManager& hackAttack = GetManager<HackAttackManager>();
    const int amount = static_cast<int>(arguments.Number());
    const std::string victim = arguments.Rest();
    session.Until("a hack attack", [&] { return hackAttack.IsTournamentActive(); });
    int attempts = 0;
    do {
        // A new Completion for each request; the callbacks hold copies of it and report whether a
        // target was found.
        const Completion<bool> found;
        hackAttack.GetAttackTarget(SmallestBet, [found] { found.Complete(true); }, [found] { found.Complete(false); });
        // Only found targets are counted. Up to 100 of them are compared with the wanted victim,
        // and the 101st ends the command before it is compared. Without an ID the first target is
        // taken.
        if (!Await(session, found.GetTask()) || ++attempts > MostTargets) {
            throw Error("the server named no such victim");
        }
    } while (!victim.empty() && hackAttack.CurrentHackAttackTarget()->id != victim);
    // The target is read again here, because it is the one that the last request left in the
    // manager.
    hackAttack.StealCoins(hackAttack.CurrentHackAttackTarget()->id, amount);
}

std::string GetRobbery(PlaySession& /*session*/, PlayArguments& /*arguments*/) {
    for (const auto& message : GetManager<MessageManager>().Messages()) {
        // Stops at the first robbery in the list, so which one counts as the latest depends on the
        // order of Messages().
        if (message->type == MessageType::Robbery) {
            return fmt::format("{} by {}", message->text, message->metadata.username);
        }
    }
    return "none";
}

const PlayCommands commands{
    {"get account", "id|name|avatar", "what the server knows the player by", {}, GetAccount},
    {"get server-copy", "ID", "\"read\" when that account's save can be read, or \"none\"", {}, GetServerCopy},
    {"score", "POINTS", "earns points in the running tournament, and so joins it", Score},
    {"join-players", "COUNT", "as many other players join the running tournament", JoinPlayers},
    {"get score", "ID", "that account's score in the player's tournament, or \"none\"", {}, GetScore},
    {"rob", "BITCOINS [ID]", "robs that account in the hack attack, or whoever comes first", Rob},
    {"get robbery", "", "the latest robbery in the mail, or \"none\"", {}, GetRobbery},
};

}  // namespace
}  // namespace hollyfen
