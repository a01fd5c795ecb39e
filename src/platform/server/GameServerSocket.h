#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "core/records/JsonValue.h"
#include "core/wire/ApiRecords.h"
#include "platform/server/IServerTransport.h"
#include "platform/server/ServerErrors.h"

namespace hollyfen {

/// The realtime socket to the game server: remote calls out, replies and pushes in. It can be connected again after it
/// has closed, and keeps its listeners.
class GameServerSocket final : public Owner {
public:
    explicit GameServerSocket(ServerAddress address);

    bool IsConnected() const { return _state == State::Connected; }
    bool IsConnecting() const { return _state == State::Connecting; }

    /// The socket must be closed. Fails with a `SocketError`.
    Task<> Connect(const std::string& sessionToken, std::chrono::milliseconds timeout);
    void Close();

    /// Fails with a `SocketError`, or with an `ApiError` when the server does not know the call.
    Task<ApiRpc> Rpc(std::string id, std::string payload);

    void JoinMatch(const std::string& matchId);
    void LeaveMatch(const std::string& matchId);
    /// Without presences, everybody in the match gets the state.
    void SendMatchState(const std::string& matchId, std::int64_t opCode, const std::string& state,
                        Json::Array presences);

    Event<> onConnected;
    Event<> onClosed;
    Event<Error> onError;
    Event<ApiNotification> onNotification;
    /// The stream's subject, and the state's content.
    Event<std::string, std::string> onStreamState;
    Event<Json> onMatchmakerMatched;
    Event<Json> onMatchPresence;
    Event<Json> onMatchState;

private:
    enum class State { Closed, Connecting, Connected };

    void Send(Json::Object message);
    void OnEvent(const IServerTransport::SocketEvent& event);
    void OnFrame(const Json& frame);
    void OnReply(const std::string& callId, const Json& frame);
    void FailCall(const std::string& callId, const SocketError& error);
    void Drop(const std::string& reason);

    ServerAddress _address;
    State _state = State::Closed;
    std::unique_ptr<IServerTransport::Channel> _channel;
    Completion<> _opened;
    std::map<std::string, Completion<Json>> _calls;
    std::uint64_t _lastCall = 0;
};

}  // namespace hollyfen
