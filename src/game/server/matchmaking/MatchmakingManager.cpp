/*
 * Forwards three socket events to events of the manager's own, so subscribers stay attached while
 * the socket changes. UpdateFrom makes the switch, for the constructor as well, and outgoing calls
 * go straight to the current socket.
 */
#include "game/server/matchmaking/MatchmakingManager.h"

#include <utility>

#include "core/Log.h"
#include "platform/server/GameServerSocket.h"

namespace hollyfen {

MatchmakingManager::MatchmakingManager(GameServerSocket& socket) {
    UpdateFrom(socket);
}

void MatchmakingManager::UpdateFrom(GameServerSocket& socket) {
    // Detach first: otherwise the old socket would keep feeding these events, and a second call
    // with the same socket would deliver each message twice.
    if (_socket) {
        _socket->onMatchPresence.RemoveAll(*this);
        _socket->onMatchmakerMatched.RemoveAll(*this);
        _socket->onMatchState.RemoveAll(*this);
    }
    _socket = socket;
    Relay(socket.onMatchPresence, "SocketOnReceivedMatchPresence", onMatchPresenceEvent);
    Relay(socket.onMatchmakerMatched, "SocketOnReceivedMatchmakerMatched", onMatchMakerMatchedEvent);
    Relay(socket.onMatchState, "SocketOnReceivedMatchState", onMatchStateEvent);
    // Raised last, when the relays are in place, so a listener can use the new socket at once.
    onSocketUpdated.Raise();
}

void MatchmakingManager::Relay(Event<Json>& from, const char* name, Event<Json>& to) {
    // Holds the name as a pointer and the target by reference, so both must last as long as the
    // subscription.
    from.Add(*this, [name, &to](const Json& message) {
        Log::Info("{}: {}", name, message.ToString());
        to.Raise(message);
    });
}

void MatchmakingManager::SendMatchState(const std::string& matchId, std::int64_t opCode, const Json& state,
                                        Json::Array presences) {
    _socket->SendMatchState(matchId, opCode, state.ToString(), std::move(presences));
}

void MatchmakingManager::SendJoin(const std::string& matchId) {
    _socket->JoinMatch(matchId);
}

void MatchmakingManager::SendLeave(const std::string& matchId) {
    _socket->LeaveMatch(matchId);
}

void MatchCreateResponse::Describe(Fields& fields) {
    fields("matchId", matchId);
}

}  // namespace hollyfen
