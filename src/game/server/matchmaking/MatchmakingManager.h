#pragma once

#include <cstdint>
#include <string>

#include "core/async/Event.h"
#include "core/async/Weak.h"
#include "core/records/Fields.h"
#include "core/records/JsonValue.h"

namespace hollyfen {

class GameServerSocket;

struct MatchCreateResponse {
    void Describe(Fields& fields);

    std::string matchId;
};

/// Realtime matches. Its events carry the server's messages as they come.
class IMatchmakingManager : public virtual Owner {
public:
    virtual void UpdateFrom(GameServerSocket& socket) = 0;
    /// Without presences, everybody in the match gets the state.
    virtual void SendMatchState(const std::string& matchId, std::int64_t opCode, const Json& state,
                                Json::Array presences) = 0;
    virtual void SendJoin(const std::string& matchId) = 0;
    virtual void SendLeave(const std::string& matchId) = 0;

    Event<Json> onMatchPresenceEvent;
    Event<Json> onMatchMakerMatchedEvent;
    Event<Json> onMatchStateEvent;
    Event<> onSocketUpdated;
};

/// Passes matches through a socket, and keeps its listeners when the socket is replaced. No feature uses it so far.
class MatchmakingManager final : public IMatchmakingManager {
public:
    explicit MatchmakingManager(GameServerSocket& socket);

    void UpdateFrom(GameServerSocket& socket) override;
    void SendMatchState(const std::string& matchId, std::int64_t opCode, const Json& state,
                        Json::Array presences) override;
    void SendJoin(const std::string& matchId) override;
    void SendLeave(const std::string& matchId) override;

private:
    void Relay(Event<Json>& from, const char* name, Event<Json>& to);

    Weak<GameServerSocket> _socket;
};

}  // namespace hollyfen
