#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "core/records/Json.h"
#include "core/wire/ApiRecords.h"
#include "core/wire/CommonRecords.h"

namespace hollyfen {

class GameServerClient;
class GameServerSocket;
class NakamaServer;

/// Why a one-shot request failed.
struct RPCFailure {
    std::string message;
    /// The command went out and no answer came, so the server may have carried it out.
    bool unanswered = false;
    /// The server answered with an error, so it has done nothing, and would refuse the same again.
    bool refused = false;
    /// The server's code for a refusal (`ErrorValue`), 0 otherwise.
    int code = 0;
};

/// The command layer: named commands with a JSON record, sent over the socket and answered in an envelope. Listeners
/// hear the replies to `SendRequest` and to one-shot requests; an awaited reply goes to its caller alone.
class ServerCommunication final : public Owner {
public:
    template <class T>
    struct RequestResult {
        /// Empty also after a success that carried no record.
        std::optional<T> result;
        bool isSuccess = false;
    };

    /// What `RemoveListener` takes. Listeners end with their owner anyway.
    struct Listener {
        Subscription success;
        Subscription failure;
    };

    /// The records of a leaderboard that the windows show.
    static constexpr int TablePage = 50;

    ServerCommunication(GameServerClient& client, GameServerSocket& socket, NakamaServer& server);

    bool IsConnected() const;

    /// `callback` is a method of the owner or a lambda, and takes the reply record `T`.
    template <BaseDTO T, class OwnerType, class Callback>
    Listener AddListener(const std::string& cmd, OwnerType& owner, Callback callback) {
        return {.success = Listen<T>(_cmdListener[cmd], owner, std::move(callback))};
    }

    /// `errorCallback` takes an `ErrorValue`.
    template <BaseDTO T, class OwnerType, class Callback, class ErrorCallback>
    Listener AddListener(const std::string& cmd, OwnerType& owner, Callback callback, ErrorCallback errorCallback) {
        return {Listen<T>(_cmdListener[cmd], owner, std::move(callback)),
                Listen<ErrorValue>(_cmdFailListener[cmd], owner, std::move(errorCallback))};
    }

    static void RemoveListener(const Listener& listener);
    void ClearAllListener();

    /// Returns at once. Failures reach only the command's fail listeners.
    template <BaseDTO T = NullDTO>
    void SendRequest(std::string cmd, const T& data = {}) {
        SendJson(std::move(cmd), ToJson(data), nullptr);
    }

    /// Never fails: whatever goes wrong is logged and is an unsuccessful result.
    template <BaseDTO Reply, BaseDTO T = NullDTO>
    Task<RequestResult<Reply>> SendRequestAsync(std::string cmd, T data = {}) {
        RequestResult<Reply> outcome;
        outcome.isSuccess = co_await AwaitReply(std::move(cmd), ToJson(data), [&outcome](const std::string& json) {
            outcome.result = FromJson<Reply>(json);
        });
        co_return outcome;
    }

    /// Adds to the player's score and yields the record with the total; nothing when the server refuses.
    Task<std::optional<ApiRecord>> ApplyTournamentPoints(std::string tournamentId, int score);
    /// The records around the player's own; nothing after any failure.
    Task<std::optional<ApiRecordList>> ViewTournamentTable(std::string tournamentId, int limit = TablePage);

    /// The untyped form of `RPCAsyncRequest`. `decode` may fail, and gives what to do with the reply.
    struct OneShotHandlers {
        std::function<Action(const std::string& json)> decode;
        std::function<void(const RPCFailure&)> onFail;
    };
    void SendOneShot(const Owner& owner, std::string cmd, std::string json, Seconds timeout, OneShotHandlers handlers);

private:
    class OneShot;
    using ListenerTable = std::map<std::string, Event<std::string>>;

    template <class T, class OwnerType, class Callback>
    static Subscription Listen(Event<std::string>& replies, OwnerType& owner, Callback callback) {
        return replies.Add(owner, [&owner, callback = std::move(callback)](const std::string& json) mutable {
            InvokeHandler(owner, callback, FromJson<T>(json));
        });
    }

    Task<> SendJson(std::string cmd, std::string json, std::shared_ptr<OneShot> oneShot);
    Task<bool> AwaitReply(std::string cmd, std::string json, std::function<void(const std::string&)> decode);
    Task<ServerTransportProtocol> Exchange(std::string cmd, std::string json);
    void InvokeListener(const std::string& cmd, const ServerTransportProtocol& envelope);

    GameServerClient& _client;
    GameServerSocket& _socket;
    NakamaServer& _server;
    ListenerTable _cmdListener;
    ListenerTable _cmdFailListener;
};

}  // namespace hollyfen
