/*
 * Sends named commands over the socket and hands each reply to whoever is waiting for it.
 * `Exchange` does the round trip and unpacks the envelope. `SendJson` builds on it for listeners
 * and one-shot requests, and `AwaitReply` for a caller that awaits the result. A one-shot request
 * races its reply against a timer and a send failure; `OneShot` accepts the first of them and
 * ignores the rest. The tournament methods bypass the commands and use the HTTP client directly.
 */
#include "game/server/ServerCommunication.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "game/framework/Signals.h"
#include "game/server/NakamaServer.h"
#include "game/server/ServerSignals.h"

namespace hollyfen {
namespace {

void LogRequest(const std::string& cmd, const std::string& json) {
    Log::Info("Request content Cmd : {} ; JsonData : {}", cmd, json);
}

std::string DescribeSocketError(const std::string& cmd, const SocketError& error) {
    return fmt::format("cmd: {} errorCode: {}    message: {}", cmd, error.CodeName(), error.what());
}

void LogNotification(const ApiNotification& note) {
    Log::Info(
        "Notify CreateTime: {}; Code : {} ; Subject : {} ; SenderId : {} ; Content {} ; Id : {} ; Persistent : {} ;",
        note.createTime, note.code, note.subject, note.senderId, note.content, note.id, note.persistent);
}

void LogStreamState(const std::string& subject, const std::string& content) {
    Log::Info("Received data from stream: {}", subject);
    Log::Info("Data content: {}", content);
}

}  // namespace

/// Takes the first outcome of one call, for as long as its owner lives.
class ServerCommunication::OneShot {
public:
    OneShot(const Owner& owner, OneShotHandlers handlers)
        : _owner(owner.GetLifetime()), _handlers(std::move(handlers)) {}

    void SetTimer(Task<> timer) { _timer = std::move(timer); }
    void MarkSent() { _sent = true; }

    // A reply without data settles nothing here: the timer keeps running and ends the request
    // later as a time-out.
    void OnReply(const ServerTransportProtocol& envelope) {
        if (!envelope.HasData() || !_owner.IsAlive()) {
            return;
        }
        if (envelope.error.empty()) {
            // Decoding comes before `Complete`. If it throws, the request is still open, and
            // `SendJson` can report the failure through `OnNoReply`. Once `Complete` has run, an
            // exception from the callback itself can no longer trigger `onFail` as well.
            const Action callback = _handlers.decode(*envelope.jsonData);
            Complete();
            callback();
        } else {
            const auto error = FromJson<ErrorValue>(*envelope.jsonData);
            Fail({.message = error.message, .refused = true, .code = error.code});
        }
    }

    // `_sent` becomes `unanswered`: a failed login leaves it false, while a socket lost after
    // `MarkSent` gives true, since the server may have acted on the command.
    void OnNoReply(std::string message) { Fail({std::move(message), _sent}); }
    /// The command may still be waiting for a login, and go out later.
    void OnTimeOut() { Fail({"Timeout", true}); }

private:
    // Closes the request to further outcomes. The timer's callback holds a shared pointer to this
    // object, which in turn holds the timer, so letting go of the timer also breaks that cycle.
    void Complete() {
        _owner = {};
        std::exchange(_timer, {}).Cancel();
    }

    void Fail(const RPCFailure& failure) {
        if (!_owner.IsAlive()) {
            return;
        }
        // Runs before the handler, so that nothing the handler sets off can settle the same
        // request again.
        Complete();
        if (_handlers.onFail) {
            _handlers.onFail(failure);
        }
        // Fired even when the request has no `onFail`, but not after the owner's end.
        Signals::Fire<RPCFailSignal>();
    }

    // Does two jobs: it follows the owner's life, and `Complete` empties it to mark the request as
    // settled.
    Lifetime _owner;
    OneShotHandlers _handlers;
    Task<> _timer;
    bool _sent = false;
};

ServerCommunication::ServerCommunication(GameServerClient& client, GameServerSocket& socket, NakamaServer& server)
    : _client(client), _socket(socket), _server(server) {
    socket.onStreamState.Add(*this, &LogStreamState);
    socket.onNotification.Add(*this, &LogNotification);
}

bool ServerCommunication::IsConnected() const {
    return _socket.IsConnected();
}

void ServerCommunication::RemoveListener(const Listener& listener) {
    listener.success.Cancel();
    listener.failure.Cancel();
}

void ServerCommunication::ClearAllListener() {
    // The lists stay, since one of them may be in the middle of a call.
    for (ListenerTable* table : {&_cmdListener, &_cmdFailListener}) {
        for (auto& [cmd, listeners] : *table) {
            listeners.Clear();
        }
    }
}

void ServerCommunication::SendOneShot(const Owner& owner, std::string cmd, std::string json, Seconds timeout,
                                      OneShotHandlers handlers) {
    const auto oneShot = std::make_shared<OneShot>(owner, std::move(handlers));
    // The timer has to be set before sending. `SendJson` may reach an outcome before it returns,
    // and `Complete` can cancel only a timer that is already stored.
    oneShot->SetTimer(CallAfter(owner, timeout, [oneShot] { oneShot->OnTimeOut(); }));
    SendJson(std::move(cmd), std::move(json), oneShot);
}

// `oneShot` is null for a plain `SendRequest`. A one-shot request hears its outcome first, then
// the command's listeners do.
Task<> ServerCommunication::SendJson(std::string cmd, std::string json, std::shared_ptr<OneShot> oneShot) {
    LogRequest(cmd, json);
    std::string failure;
    try {
        co_await _server.RenewExpiredSession();
        // Marked just before the exchange and after the session renewal, so a failure to renew
        // counts as a command that never went out.
        if (oneShot && IsConnected()) {
            oneShot->MarkSent();
        }
        const ServerTransportProtocol envelope = co_await Exchange(cmd, std::move(json));
        if (oneShot) {
            oneShot->OnReply(envelope);
        }
        InvokeListener(cmd, envelope);
        co_return;
    } catch (const SocketError& error) {
        Log::Info("{}", DescribeSocketError(cmd, error));
        failure = error.what();
    } catch (const std::exception& error) {
        Log::Warning("Send cmd: {} Error msg: {}", cmd, error.what());
        failure = error.what();
    }
    if (oneShot) {
        oneShot->OnNoReply(failure);
    }
    // Reached only from the two handlers above, since success returns early. Fail listeners get
    // the same `ErrorValue` record as for a server refusal, but with the code `SendFailure`.
    _cmdFailListener[cmd].Raise(ToJson(ErrorValue{ErrorValue::SendFailure, failure}));
}

void ServerCommunication::InvokeListener(const std::string& cmd, const ServerTransportProtocol& envelope) {
    // The lookup adds an empty entry for an unknown command. References into a `std::map` survive
    // insertions, so a handler may register listeners for other commands during `Raise`.
    const Event<std::string>& listeners = (envelope.error.empty() ? _cmdListener : _cmdFailListener)[cmd];
    if (envelope.HasData()) {
        listeners.Raise(*envelope.jsonData);
    } else if (!listeners.IsEmpty()) {
        Log::Warning("jsonData response can't be empty. Request: {}", cmd);
    }
}

// `decode` writes into the caller's `outcome` by reference, so it must run before this task
// finishes, while that caller is still suspended.
Task<bool> ServerCommunication::AwaitReply(std::string cmd, std::string json,
                                           std::function<void(const std::string&)> decode) {
    LogRequest(cmd, json);
    try {
        const ServerTransportProtocol envelope = co_await Exchange(cmd, std::move(json));
        if (!envelope.error.empty()) {
            co_return false;
        }
        // A missing `jsonData` is a malformed reply and counts as failure. If it is present but
        // `HasData` is false, the call succeeds without a record and `decode` is skipped.
        if (!envelope.jsonData) {
            throw ParseError("The reply to \"" + cmd + "\" has no jsonData");
        }
        if (envelope.HasData()) {
            decode(*envelope.jsonData);
        }
        co_return true;
    } catch (const SocketError& error) {
        Log::Warning("{}", DescribeSocketError(cmd, error));
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
    co_return false;
}

Task<ServerTransportProtocol> ServerCommunication::Exchange(std::string cmd, std::string json) {
    const ApiRpc reply = co_await _socket.Rpc(std::move(cmd), std::move(json));
    Log::Info("Response content id: {} ; Payload : {} ;", reply.id, reply.payload);
    co_return FromJson<ServerTransportProtocol>(reply.payload);
}

Task<std::optional<ApiRecord>> ServerCommunication::ApplyTournamentPoints(std::string tournamentId, int score) {
    try {
        co_await _server.RenewExpiredSession();
        // Called without `InSession`, so the points are not sent a second time after a failure.
        // Errors other than `ApiError` reach the caller.
        co_return co_await _client.WriteTournamentRecord(tournamentId, score);
    } catch (const ApiError& error) {
        Log::Warning("Add points error : {}", error.what());
        co_return std::nullopt;
    }
}

Task<std::optional<ApiRecordList>> ServerCommunication::ViewTournamentTable(std::string tournamentId, int limit) {
    try {
        co_await _server.RenewExpiredSession();
        co_return co_await _client.ListTournamentRecordsAround(tournamentId, _server.UserId(), limit);
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
        co_return std::nullopt;
    }
}

}  // namespace hollyfen
