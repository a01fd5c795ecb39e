/*
 * Maps each command name to a handler that turns request JSON into reply JSON. The work sits in
 * small typed functions, which largely pass it on to a part of ServerWorld, while Command wraps
 * them with the parsing and the serializing. DebugOnly merely sets a flag, so whoever looks up a
 * handler must test it before calling run. Errors leave run as exceptions, and the caller has to
 * turn them into replies.
 */
#include "localserver/Commands.h"

#include <algorithm>
#include <type_traits>

#include "core/text/Strings.h"
#include "core/wire/CommonRecords.h"
#include "core/wire/TournamentRecords.h"
#include "core/wire/WalletRecords.h"
#include "localserver/Refusal.h"
#include "localserver/ServerWorld.h"

namespace hollyfen {
namespace {

using List = EventSchedule::List;
using Call = const ServerCall&;

constexpr std::chrono::hours CreatedHackAttackLength{24};

/// A command that has nothing to say answers "ok", because a client hears no empty reply.
template <class Reply, class Record>
CommandHandler Command(Reply (*handle)(ServerWorld&, Call, const Record&)) {
    return {[handle](ServerWorld& world, Call call, const std::string& json) {
        // An empty payload is read as an empty object, so a command without arguments needs no
        // JSON from its caller.
        const auto request = FromJson<Record>(json.empty() ? "{}" : json);
        // The choice has to be made at compile time: a void result could not be passed to ToJson,
        // so the other branch would not compile.
        if constexpr (std::is_void_v<Reply>) {
            handle(world, call, request);
            return ToJson(StringDTO{RewardConfirmed});
        } else {
            return ToJson(handle(world, call, request));
        }
    }};
}

// Takes its own copy of the handler and returns it marked, so it can wrap a Command call right
// inside the table.
CommandHandler DebugOnly(CommandHandler handler) {
    handler.debugOnly = true;
    return handler;
}

// For commands that need only a confirmation. The payload is still parsed before this runs, so
// malformed JSON is not acknowledged.
void Acknowledge(ServerWorld& /*world*/, Call /*call*/, const NullDTO& /*request*/) {}

// Gives the time fixed for the whole call, not a second reading of the clock.
StringDTO Time(ServerWorld& /*world*/, Call call, const NullDTO& /*request*/) {
    return {call.now.ToString()};
}

Int32DTO CountObjects(ServerWorld& world, Call call, const StringDTO& collection) {
    return {world.objects.Count(call.userId, collection.value)};
}

// The owner is taken from the call and not from the request, so the request cannot name another
// player's object.
void RemoveObject(ServerWorld& world, Call call, const CollectionObjectKey& object) {
    world.objects.Remove(call.userId, object.collection, object.elementKey);
}

void ReadMessage(ServerWorld& world, Call call, const IdDTO& message) {
    world.mail.MarkRead(call, message.id);
}

void ConfirmMessageReward(ServerWorld& world, Call call, const IdDTO& message) {
    world.mail.ConfirmReward(call, message.id);
}

// With the list as a template argument, one body yields a handler for each list, and each has the
// plain signature that Command expects.
template <List Which>
NewTournamentsDTO GetEvents(ServerWorld& world, Call call, const NullDTO& /*request*/) {
    NewTournamentsDTO reply;
    for (const EventWindow& entry : world.schedule.Entries(Which, call.now)) {
        // The kind travels as its enum's number, so renumbering Tournament would change what
        // clients receive.
        reply.list.push_back({static_cast<int>(entry.kind), entry.start.ToString(), entry.end.ToString()});
    }
    return reply;
}

template <List Which>
void AddEvent(ServerWorld& world, Call /*call*/, const SetTournamentDTO& entry) {
    // An id that TournamentOf does not know becomes None here, so the check below turns it down as
    // well.
    const EventWindow window{TournamentOf(entry.id).value_or(Tournament::None), DateTime::ParseExact(entry.start_at),
                             DateTime::ParseExact(entry.end_at)};
    // Equal times are refused too: a window from 10:00 to 10:00 has no length. The check stands
    // before Add, so a bad entry leaves the schedule as it was.
    if (window.kind == Tournament::None || window.end <= window.start) {
        throw Refusal(Refusal::Reason::InvalidArgument, "An event needs a kind, and an end after its start");
    }
    world.schedule.Add(Which, window);
}

template <List Which>
void ClearEvents(ServerWorld& world, Call /*call*/, const NullDTO& /*request*/) {
    world.schedule.Clear(Which);
}

// The score travels as text and becomes a number here, as the one in Robbed does.
StringDTO JoinTournament(ServerWorld& world, Call call, const ScoreDTO& entry) {
    return {world.tournaments.Join(call, ParseInt(entry.score))};
}

StringDTO JoinFinale(ServerWorld& world, Call call, const IdVersionDTO& qualification) {
    return {world.tournaments.JoinFinale(call, qualification.id)};
}

void ConfirmTournamentReward(ServerWorld& world, Call call, const IdDTO& result) {
    world.tournaments.ConfirmReward(call, result.id);
}

// Finishes a board by its id, whoever calls: the user id is not passed on. The table lists it as a
// debug command only.
void FinishTournament(ServerWorld& world, Call call, const IdDTO& board) {
    world.tournaments.ForceFinish(board.id, call.now);
}

StringDTO JoinHackAttack(ServerWorld& world, Call call, const VersionDTO& /*version*/) {
    return {world.hackAttacks.Join(call)};
}

void CreateHackAttack(ServerWorld& world, Call call, const NullDTO& /*request*/) {
    // The window starts at the moment of the call: created at 15:00, it ends at 15:00 the next
    // day.
    world.schedule.ReplaceHackAttack(call.now, call.now + CreatedHackAttackLength);
}

HackAttackTargetDTO WhoToRob(ServerWorld& world, Call call, const BetDTO& spin) {
    return world.hackAttacks.WhoToRob(call, spin.bet);
}

void Robbed(ServerWorld& world, Call call, const CoinsStealDTO& robbery) {
    world.hackAttacks.Rob(call, robbery.id, ParseInt(robbery.score));
}

/// Bitcoins are the only currency that the server keeps.
std::int64_t BitcoinsIn(const std::vector<CurrencyNameValue>& currencies) {
    // The first matching entry counts and a later one is ignored: amounts of 5 and 7 bitcoins in
    // one list give 5. A list without bitcoins gives 0, which SetWallet and UpdateWallet then pass
    // on like any other amount.
    const auto entry = std::ranges::find(currencies, TavelCurrencyType::BitCoins, &CurrencyNameValue::name);
    return entry == currencies.end() ? 0 : entry->value;
}

WalletDTO GetWallet(ServerWorld& world, Call call, const NullDTO& /*request*/) {
    return {.currencies = {{TavelCurrencyType::BitCoins, world.hackAttacks.Balance(call.userId)}}};
}

/// Answers with the balance that the wallet has: a new one may start with less than the device holds.
StringDTO SetWallet(ServerWorld& world, Call call, const WalletDTO& wallet) {
    return {std::to_string(world.hackAttacks.CreateWallet(call, BitcoinsIn(wallet.currencies)))};
}

void UpdateWallet(ServerWorld& world, Call call, const UpdateWalletDTO& change) {
    world.hackAttacks.UpdateWallet(call, BitcoinsIn(change.currencies));
}

void DeleteWallet(ServerWorld& world, Call call, const NullDTO& /*request*/) {
    world.hackAttacks.DeleteWallet(call.userId);
}

}  // namespace

// Built on the first call and shared from then on. The handlers keep nothing between calls, since
// the world and the call come in as arguments. The debug flag belongs to the entry and not to the
// function: JoinHackAttack stands here under two names, and only one of them is marked. A name
// listed twice would silently keep just one of its entries.
const std::map<std::string, CommandHandler>& CommandHandlers() {
    static const std::map<std::string, CommandHandler> handlers{
        {ServerCommand::Ping, Command(Acknowledge)},
        {ServerCommand::Time, Command(Time)},
        {ServerCommand::SaveMetrics, Command(Acknowledge)},
        {ServerCommand::GetEventsList, Command(GetEvents<List::Events>)},
        {ServerCommand::GetEventsWeekdayList, Command(GetEvents<List::WeekdayEvents>)},
        {ServerCommand::JoinTournament, Command(JoinTournament)},
        {ServerCommand::JoinTournamentFinal, Command(JoinFinale)},
        {ServerCommand::ConfirmTournamentReward, Command(ConfirmTournamentReward)},
        {ServerCommand::JoinHackAttack, Command(JoinHackAttack)},
        {ServerCommand::WhoToRob, Command(WhoToRob)},
        {ServerCommand::Robbed, Command(Robbed)},
        {ServerCommand::GetWallet, Command(GetWallet)},
        {ServerCommand::SetWallet, Command(SetWallet)},
        {ServerCommand::UpdateWallet, Command(UpdateWallet)},
        {ServerCommand::DeleteWallet, Command(DeleteWallet)},
        {RPCId::CollectionCount, Command(CountObjects)},
        {RPCId::ReadMessage, Command(ReadMessage)},
        {RPCId::TakeReward, Command(ConfirmMessageReward)},
        {RPCId::RemoveFromCollection, DebugOnly(Command(RemoveObject))},
        {DebugCommand::ForceTournamentDelete, DebugOnly(Command(FinishTournament))},
        {DebugCommand::CreateHackAttack, DebugOnly(Command(CreateHackAttack))},
        {DebugCommand::JoinHackAttack, DebugOnly(Command(JoinHackAttack))},
        {DebugCommand::AddEventToList, DebugOnly(Command(AddEvent<List::Events>))},
        {DebugCommand::AddWeekdayEventToList, DebugOnly(Command(AddEvent<List::WeekdayEvents>))},
        {DebugCommand::ClearEventsList, DebugOnly(Command(ClearEvents<List::Events>))},
        {DebugCommand::ClearWeekdayEventsList, DebugOnly(Command(ClearEvents<List::WeekdayEvents>))},
    };
    return handlers;
}

}  // namespace hollyfen
