/*
 * Speaks JSON over one transport channel and turns what comes back into settled tasks and raised
 * events. Connect opens the channel, whose events enter through OnEvent; a frame with a call id
 * settles its entry in the call map, and known pushes are raised as events. Sending needs the
 * Connected state, which only an Opened event sets. Every return to the Closed state goes through
 * Drop, which releases the channel and fails whatever is still awaited.
 */
#include "platform/server/GameServerSocket.h"

#include <utility>

#include "core/Ambient.h"
#include "core/async/Wait.h"
#include "core/records/Json.h"
#include "core/text/Base64.h"
#include "core/text/Strings.h"

namespace hollyfen {
namespace {

/// Longer than any caller's own time-out: this one only keeps a lost reply from being awaited for ever.
constexpr Seconds ReplyTimeout = 30s;

}  // namespace

GameServerSocket::GameServerSocket(ServerAddress address) : _address(std::move(address)) {}

Task<> GameServerSocket::Connect(const std::string& sessionToken, std::chrono::milliseconds timeout) {
    _state = State::Connecting;
    // A fresh completion for each attempt, since the one from an earlier connection is already
    // settled.
    _opened = {};
    // The token is escaped because it travels in the query string. The handler may hold a bare
    // `this`, as this object owns the channel and a destroyed channel reports nothing more.
    _channel = Ambient<IServerTransport>::Get().Open(_address, "/ws?status=false&token=" + EscapeUrl(sessionToken),
                                                     timeout, [this](const auto& event) { OnEvent(event); });
    return _opened.GetTask();
}

void GameServerSocket::Close() {
    if (_state != State::Closed) {
        Drop({});
    }
}

Task<ApiRpc> GameServerSocket::Rpc(std::string id, std::string payload) {
    // The count runs on across reconnections, so an id never names calls of two connections.
    const std::string callId = std::to_string(++_lastCall);
    // Throws when not connected, before an entry is made in `_calls`, so a refused call leaves
    // nothing behind.
    Send({{"cid", callId}, {"rpc", Json::Object{{"id", std::move(id)}, {"payload", std::move(payload)}}}});

    // Making the entry after sending is early enough: the transport calls back from `Deliver`
    // only, so no reply can come in between.
    const Task<Json> reply = _calls[callId].GetTask();
    const Task<> timer = CallAfter(*this, ReplyTimeout, [this, callId] {
        FailCall(callId, SocketError(SocketError::Code::TimedOut, "The server did not answer"));
    });
    // Reply, time-out and drop each take the entry out of `_calls`, so the first one settles the
    // call. A drop throws from here, past the cancel; a timer that still fires then finds no
    // entry.
    const Json frame = co_await reply;
    timer.Cancel();

    if (const Json* error = frame.Find("error")) {
        throw ApiError(FromJsonValue<ApiFailure>(*error).message);
    }
    co_return FromJsonValue<ApiRpc>(frame["rpc"]);
}

void GameServerSocket::JoinMatch(const std::string& matchId) {
    Send({{"match_join", Json::Object{{"match_id", matchId}}}});
}

void GameServerSocket::LeaveMatch(const std::string& matchId) {
    Send({{"match_leave", Json::Object{{"match_id", matchId}}}});
}

void GameServerSocket::SendMatchState(const std::string& matchId, std::int64_t opCode, const std::string& state,
                                      Json::Array presences) {
    // The op code goes as decimal text, which keeps all 64 bits where a JSON number read as a
    // double would not. The state goes as Base64, so "abc" is sent as "YWJj".
    Send({{"match_data_send", Json::Object{{"match_id", matchId},
                                           {"op_code", std::to_string(opCode)},
                                           {"data", Base64::Encode(state)},
                                           {"presences", std::move(presences)}}}});
}

// A refused message is both raised to the listeners and thrown to the caller.
void GameServerSocket::Send(Json::Object message) {
    if (!IsConnected()) {
        const SocketError error(SocketError::Code::NotConnected, "The socket is not connected");
        onError.Raise(error);
        throw SocketError(error);
    }
    _channel->Send(Json(std::move(message)).ToString());
}

void GameServerSocket::OnEvent(const IServerTransport::SocketEvent& event) {
    using Kind = IServerTransport::SocketEvent::Kind;
    switch (event.kind) {
        case Kind::Opened:
            _state = State::Connected;
            onConnected.Raise();
            _opened.Complete();
            break;
        case Kind::Frame:
            // A frame that does not parse is reported and skipped, and the connection stays up.
            try {
                OnFrame(Json::Parse(event.text));
            } catch (const ParseError& error) {
                onError.Raise(error);
            }
            break;
        case Kind::Closed:
            Drop(event.text);
            break;
    }
}

// The call id is looked for first, because a failed call carries `error` beside it. An `error`
// without an id belongs to no call and goes to the listeners; a frame of no known kind is ignored.
void GameServerSocket::OnFrame(const Json& frame) {
    if (const Json* callId = frame.Find("cid")) {
        OnReply(callId->AsString(), frame);
    } else if (const Json* pushed = frame.Find("notifications")) {
        for (const ApiNotification& notification : FromJsonValue<ApiNotifications>(*pushed).notifications) {
            onNotification.Raise(notification);
        }
    } else if (const Json* state = frame.Find("stream_data")) {
        onStreamState.Raise((*state)["stream"]["subject"].AsString(), (*state)["data"].AsString());
    } else if (const Json* matched = frame.Find("matchmaker_matched")) {
        onMatchmakerMatched.Raise(*matched);
    } else if (const Json* presence = frame.Find("match_presence_event")) {
        onMatchPresence.Raise(*presence);
    } else if (const Json* matchState = frame.Find("match_data")) {
        onMatchState.Raise(*matchState);
    } else if (const Json* error = frame.Find("error")) {
        onError.Raise(ApiError(FromJsonValue<ApiFailure>(*error).message));
    }
}

void GameServerSocket::OnReply(const std::string& callId, const Json& frame) {
    if (const auto call = _calls.extract(callId)) {
        call.mapped().Complete(frame);
    }
}

void GameServerSocket::FailCall(const std::string& callId, const SocketError& error) {
    if (const auto call = _calls.extract(callId)) {
        call.mapped().Fail(std::make_exception_ptr(error));
    }
}

void GameServerSocket::Drop(const std::string& reason) {
    const SocketError error(SocketError::Code::ConnectionReset, reason.empty() ? "The socket was closed" : reason);
    const bool wasConnected = std::exchange(_state, State::Closed) == State::Connected;
    _channel.reset();
    // An attempt that never opened only fails the task from Connect, without onError or onClosed.
    if (!wasConnected) {
        _opened.Fail(std::make_exception_ptr(error));
        return;
    }
    if (!reason.empty()) {
        onError.Raise(error);
    }
    onClosed.Raise();
    // The calls are moved out of the member first, so that code woken by a failure can start new
    // calls without disturbing this loop.
    for (const auto& [callId, call] : std::exchange(_calls, {})) {
        call.Fail(std::make_exception_ptr(error));
    }
}

}  // namespace hollyfen
