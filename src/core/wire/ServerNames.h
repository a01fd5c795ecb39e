#pragma once

namespace hollyfen {

/// The commands that are sent over the socket.
namespace ServerCommand {
inline constexpr const char* Ping = "ping";
inline constexpr const char* Time = "time";
inline constexpr const char* GetEventsList = "getEventsList";
inline constexpr const char* GetEventsWeekdayList = "getEventsWeekdayList";
inline constexpr const char* JoinTournament = "joinTournament";
inline constexpr const char* JoinTournamentFinal = "joinTournamentFinal";
inline constexpr const char* ConfirmTournamentReward = "confirmTournamentReward";
inline constexpr const char* JoinHackAttack = "joinHackAttack";
inline constexpr const char* WhoToRob = "whoToRob";
inline constexpr const char* Robbed = "robbed";
inline constexpr const char* GetWallet = "getWallet";
inline constexpr const char* SetWallet = "setWallet";
inline constexpr const char* UpdateWallet = "updateWallet";
inline constexpr const char* DeleteWallet = "deleteWallet";
inline constexpr const char* SaveMetrics = "saveMetrics";
}  // namespace ServerCommand

/// The commands that only a development server accepts.
namespace DebugCommand {
inline constexpr const char* ForceTournamentDelete = "forceTournamentDelete";
inline constexpr const char* CreateHackAttack = "createHackAttack";
inline constexpr const char* AddEventToList = "cheat_addEventToList";
inline constexpr const char* AddWeekdayEventToList = "cheat_addWeekdayEventToList";
inline constexpr const char* ClearEventsList = "cheat_clearEventsList";
inline constexpr const char* ClearWeekdayEventsList = "cheat_clearWeekdayEventsList";
inline constexpr const char* JoinHackAttack = "JoinHackAttack";
}  // namespace DebugCommand

/// The remote calls. All but `RemoveFromCollection` go over HTTP.
namespace RPCId {
inline constexpr const char* CollectionCount = "collectionCount";
inline constexpr const char* RemoveFromCollection = "removeFromCollection";
inline constexpr const char* ReadMessage = "readMessage";
inline constexpr const char* TakeReward = "confirmMessageReward";
}  // namespace RPCId

/// Where an object lies in the server's storage, apart from its owner.
struct StorageKey {
    const char* collection;
    const char* key;
};

/// The objects that the server writes for each player, who can only read them.
namespace ServerObjects {
inline constexpr StorageKey Mail{"UserData", "Mail"};
inline constexpr StorageKey JoinFinish{"Tournament", "JoinFinish"};
inline constexpr StorageKey History{"Tournament", "History"};
}  // namespace ServerObjects

}  // namespace hollyfen
